#pragma once
// Keeps the hub's map and corner buttons right on any screen shape. The map is drawn for
// 16:9: wider phones get it scaled up to their width and anchored to the bottom (the sky is
// cropped, never the road); taller screens see more sky above it, in the sky's own colour.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace game {

class FitMapToView : public engine::Behaviour {
 public:
  engine::Vec2 mapSize{18, 10};

  void Start() override { Fit(); }
  void LateUpdate() override;
  void Fit();

 private:
  float seenAspect_ = 0;
};

// Holds its object at an offset from the corner two screen borders make.
class PinToCorner : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> horizontal;  // left or right border
  engine::Ref<engine::SceneObject> vertical;    // top or bottom border
  engine::Vec2 offset;

  void LateUpdate() override;
};

}  // namespace game
