#include "game/Levels/Level45/Player45Controller.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/BaseLevelController.h"

namespace game {

void Player45Controller::CustomStart() {
  GyroscopeController2::CustomStart();
  std::vector<engine::SpriteRenderer*> sprites = sceneObject().GetComponentsInChildren<engine::SpriteRenderer>();
  IntroductionFlash(&sprites, true, 1);
}

void Player45Controller::CustomUpdate() {
  GyroscopeController2::CustomUpdate();
  // The last picture shows how the game ended.
  if (LevelController && LevelController->IsFinish()) return;
  const float dt = engine::Time::DeltaTime();
  if (HasGyroscope) {
    if (IsMovementLeft()) _currentAngle += GetCurrentAngleAbsolute() * moveSpeed * dt;
    else if (IsMovementRight()) _currentAngle -= GetCurrentAngleAbsolute() * moveSpeed * dt;
  } else if (const float keys = KeyTurn(); keys != 0) {
    // Read as a tilt, a held key would only ever put the shield at one of two places.
    _keyOffset -= keys * KeySpeed() * dt;
    _currentAngle = _keyOffset + _tiltAngle;
  } else {
    if (IsMovementLeft()) _tiltAngle = NbIteration * kTiltDegrees * kTiltFrameSeconds;
    else if (IsMovementRight()) _tiltAngle = NbIteration * -kTiltDegrees * kTiltFrameSeconds;
    _currentAngle = _keyOffset + _tiltAngle;
  }
  if (!std::isfinite(_currentAngle)) _currentAngle = 0;
  // Keep it small, so that it never loses precision over a long record run.
  const float turns = std::floor(_currentAngle / 360) * 360;
  _currentAngle -= turns;
  _keyOffset -= turns;
  transform().SetLocalEulerAngles({0, 0, _currentAngle});
  if (Body) Body->transform().SetLocalEulerAngles({0, 0, -_currentAngle});
}

void Player45Controller::Hurt() {
  if (!Body) return;
  if (Sad) Body->SetSprite(Sad);
  FlashSprites({Body.Get()}, kFlashes, kFlashSeconds, false);
}

void Player45Controller::Cheer() {
  if (Body && Happy) Body->SetSprite(Happy);
}

}  // namespace game
