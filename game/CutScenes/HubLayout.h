#pragma once
// Keeps the hub's map and corner buttons right on any screen shape. The map is drawn for
// 16:9 and always shown whole, at the height of a 16:9 screen and anchored to the bottom:
// wider screens see the meadow and the lake on its side pieces, with the corner buttons
// spread to the corners; taller screens see more sky above it, with clouds when there is
// room. Only a screen wider than the map and both side pieces scales it all up.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace game {

class FitMapToView : public engine::Behaviour {
 public:
  engine::Vec2 mapSize{18, 10};
  float sideWidth = 9;  // each side piece, beside the map at the same scale
  // Stretched over the whole width from the map's top to the top of the screen.
  engine::Ref<engine::SceneObject> skyAbove;
  engine::Vec2 skySize{1, 10};
  // Clouds of that sky, lowest first: each shows once the sky is tall enough to hold it.
  std::vector<engine::Ref<engine::SceneObject>> skyClouds;

  void Start() override { Fit(); }
  void LateUpdate() override;
  void Fit();

 private:
  void FitSky(engine::Vec3 camera, float halfWidth, float mapTop, float skyTop);
  float seenAspect_ = 0;
};

// Holds its object at an offset from the corner two screen borders make. Without a
// horizontal border it keeps its x (pinned to the top or bottom edge only).
class PinToCorner : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> horizontal;  // left or right border
  engine::Ref<engine::SceneObject> vertical;    // top or bottom border
  engine::Vec2 offset;

  void LateUpdate() override;
};

}  // namespace game
