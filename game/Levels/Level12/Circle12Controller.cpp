#include "game/Levels/Level12/Circle12Controller.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace game {

void Circle12Controller::Update() {
  // Frozen time (the pause menu, the end wipe) freezes the rings too.
  if (!_rotate || !(engine::Time::DeltaTime() > 0)) return;
  transform().Rotate({0, 0, _isRotateLeft ? -kStepDegrees : kStepDegrees});
}

}  // namespace game
