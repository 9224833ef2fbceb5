/*
 * Uses the player controller's renderer unless one is already set, and stops the animation while
 * MoveAngle is within half a unit of zero or no controller exists.
 */
#include "game/Levels/Level28/Anim28Controller.h"

#include <cmath>

#include "game/Levels/Level28/Player28Controller.h"

namespace game {

void Anim28Controller::CustomAnimationStart() {
  if (!_player28Controller) _player28Controller = GetComponent<Player28Controller>();
  if (_player28Controller && !PlayerRenderer) PlayerRenderer = _player28Controller->Renderer;
}

bool Anim28Controller::ShouldStopAnimation() {
  return !_player28Controller || std::abs(_player28Controller->MoveAngle) < 0.5f;
}

}  // namespace game
