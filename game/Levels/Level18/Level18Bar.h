#pragma once
// The timer bars of "Remember the animals": a flat fill that the level shrinks along its x
// scale, over a rail with rounded ends that stays put. The fill is one pixel wide, so its x
// scale is its length in hundredths of a unit.
#include "engine/core/scene_object.h"

namespace game {

class Level18Bar {
 public:
  static constexpr float FillPixelWidth = 0.01f;
  static constexpr float FillPixelHeight = 0.05f;
  // The rail's end caps, each outside the fill's ends.
  static constexpr float CapWidth = 0.42f;
  static constexpr float MiddleWidth = 0.04f;

  // The rail: an object with the children "Left", "Middle" and "Right".
  static engine::SceneObject* MakeTrack(const char* name, int order);
  // Lays `track` under `fill` as the fill stands now (full length).
  static void LayTrack(engine::SceneObject* track, const engine::SceneObject* fill);
};

}  // namespace game
