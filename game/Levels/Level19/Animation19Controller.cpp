/*
 * Lets the banana's flip-book rest when it has moved at most 0.02 units since the previous check,
 * comparing squared lengths without a root.
 */
#include "game/Levels/Level19/Animation19Controller.h"

#include "engine/core/scene_object.h"

namespace game {

void Animation19Controller::CustomAnimationStart() { _previousPosition = transform().Position(); }

bool Animation19Controller::ShouldStopAnimation() {
  const engine::Vec3 now = transform().Position();
  const engine::Vec3 d = now - _previousPosition;
  _previousPosition = now;
  return d.x * d.x + d.y * d.y + d.z * d.z <= kStillDistance * kStillDistance;
}

}  // namespace game
