/*
 * Sets the pace of a dog's walk animation from the moveSpeed of its Enemy28Controller, recomputed
 * at each custom update, and reports that the walk should stop below 0.5.
 */
#include "game/Levels/Level28/AnimEnemy28Controller.h"

#include <algorithm>
#include <cmath>

#include "game/Levels/Level28/Enemy28Controller.h"

namespace game {

void AnimEnemy28Controller::CustomAnimationStart() {
  if (!_enemy28Controller) _enemy28Controller = GetComponent<Enemy28Controller>();
  if (_enemy28Controller && !PlayerRenderer) PlayerRenderer = _enemy28Controller->Renderer;
}

bool AnimEnemy28Controller::ShouldStopAnimation() {
  return !_enemy28Controller || std::abs(_enemy28Controller->moveSpeed) < 0.5f;
}

void AnimEnemy28Controller::CustomAnimationUpdate() {
  if (_enemy28Controller) FrameSeconds = FrameSecondsFor(_enemy28Controller->moveSpeed);
}

float AnimEnemy28Controller::FrameSecondsFor(float moveSpeed) {
  // Speed 4 gives 0.2 seconds a frame. From speed 7 upwards the result stays at the 0.1 floor.
  const float seconds = (1 - 0.1f * moveSpeed) / 3;
  return std::isfinite(seconds) ? std::clamp(seconds, 0.1f, 1.0f) : 1.0f;
}

}  // namespace game
