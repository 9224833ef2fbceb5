/*
 * Turns the penguin about z from device motion or steering keys, and shows its gulp and its final
 * face. In each frame one kind of input changes _currentAngle, and Apply limits it and writes it
 * to the transform; once the level is finished the angle stays put. SetupAwake has to run before
 * Gulp, because it records the resting scale that the squash returns to.
 */
#include "game/Levels/Level46/Player46Controller.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Models/SoundManager.h"

namespace game {

void Player46Controller::SetupAwake() {
  GyroscopeController2::SetupAwake();
  // The flip-book and the faces are on the picture.
  if (Body) {
    Renderer = Body;
    _bodyScale = Body->transform().LocalScale();
  }
}

void Player46Controller::Gulp() {
  if (!Body) return;
  if (_gulp.IsActive()) _gulp.Kill();
  SceneObject* picture = &Body->sceneObject();
  constexpr float kGulp = 1.12f;
  // Widens by 1.12 and flattens by the same factor, which keeps the area, then ends on the
  // recorded scale, so a gulp cut short by the next one leaves no lasting distortion.
  _gulp = engine::Tween::Sequence(this)
              .Append(engine::Tween::Scale(picture, {_bodyScale.x * kGulp, _bodyScale.y / kGulp, _bodyScale.z}, 0.08f))
              .Append(engine::Tween::Scale(picture, _bodyScale, 0.16f));
}

void Player46Controller::CustomStart() {
  StartAnimation = true;
  AnimationPlayerController::CustomStart();
  std::vector<engine::SpriteRenderer*> sprites = sceneObject().GetComponentsInChildren<engine::SpriteRenderer>();
  IntroductionFlash(&sprites, true, 1);
}

void Player46Controller::CustomUpdate() {
  AnimationPlayerController::CustomUpdate();
  // The last picture shows how the game ended.
  if (LevelController && LevelController->IsFinish()) return;
  const float dt = engine::Time::DeltaTime();
  if (HasGyroscope) {
    if (IsMovementLeft()) {
      _currentAngle += GetCurrentAngleAbsolute() * moveSpeed * dt;
      Apply();
    } else if (IsMovementRight()) {
      _currentAngle -= GetCurrentAngleAbsolute() * moveSpeed * dt;
      Apply();
    }
    if (ShouldHandleVibration(transform().Rotation().z, kVibrationStep)) SoundManager::VibrateLightImpact();
    return;
  }
  if (const float keys = KeyTurn(); keys != 0) {
    // Read as a tilt, a held key would only ever put the mouth at one end or the other.
    _currentAngle -= keys * KeySpeed() * dt;
    Apply();
  } else if (IsMovementLeft()) {
    // The tilt sets the angle outright instead of adding to it, so the frame time plays no part
    // here.
    _currentAngle = NbIteration * kTiltDegrees * kTiltFrameSeconds;
    Apply();
  } else if (IsMovementRight()) {
    _currentAngle = NbIteration * -kTiltDegrees * kTiltFrameSeconds;
    Apply();
  }
}

void Player46Controller::Apply() {
  // Checked before the clamp, which would let a NaN through. The limited value is stored, so
  // turning back from an end responds at once.
  if (!std::isfinite(_currentAngle)) _currentAngle = 0;
  _currentAngle = std::clamp(_currentAngle, _minAngle, _maxAngle);
  transform().SetLocalEulerAngles({0, 0, _currentAngle});
}

void Player46Controller::ShowFace(const engine::SpritePtr& face) {
  StartAnimation = false;
  if (Renderer && face) Renderer->SetSprite(face);
}

void Player46Controller::Cheer() { ShowFace(Happy); }

void Player46Controller::Sicken() {
  ShowFace(Sad);
  if (Renderer) FlashSprites({Renderer.Get()}, 5, 0.1f, false);
}

}  // namespace game
