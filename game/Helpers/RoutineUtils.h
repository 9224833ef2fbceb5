#pragma once
// Timed routines the engine's own waits do not offer.
#include "engine/core/math.h"
#include "engine/routine/routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class RoutineUtils {
 public:
  // Ends once `delay` seconds of real time have passed since its first step; runs while the
  // game is frozen (time scale 0).
  static engine::Routine WaitForRealTime(float delay);
  // Turns the sprite of `background` black, then tints it towards `color` over `totalTime`
  // seconds of game time, one step per frame.
  static engine::Routine ChangeColor(engine::SceneObject* background, float totalTime, engine::Color color);
};

}  // namespace game
