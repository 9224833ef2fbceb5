/*
 * Keeps a steering angle and makes the platform's body follow it. CustomUpdate works out
 * _currentAngle from the input, then Turn moves the body towards TargetAngle, which applies the
 * inversion. The contact handlers make the ball a child of the platform it touches.
 */
#include "game/Levels/Level27/Platform27Controller.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Models/SoundManager.h"

namespace game {

void Platform27Controller::CustomStart() {
  GyroscopeController2::CustomStart();
  _currentAngle = transform().LocalEulerAngles().z;
  if (_currentAngle > 180) _currentAngle -= 360;
  std::vector<engine::SpriteRenderer*> sprites = sceneObject().GetComponentsInChildren<engine::SpriteRenderer>();
  IntroductionFlash(&sprites, true, 5);
}

void Platform27Controller::CustomUpdate() {
  // Once the mini-game has ended the platforms stay as they are.
  if (LevelController && LevelController->IsFinish()) return;
  const float dt = engine::Time::DeltaTime();
  const float before = _currentAngle;
  if (HasGyroscope) {
    if (IsMovementLeft()) _currentAngle += GetCurrentAngleAbsolute() * coefficient * dt;
    else if (IsMovementRight()) _currentAngle -= GetCurrentAngleAbsolute() * coefficient * dt;
  } else {
    // The angle is set directly from the tilt: an NbIteration of 3 gives 3 * 700 / 60 = 35
    // degrees.
    if (IsMovementLeft()) _currentAngle = NbIteration * kTiltDegrees * kTiltFrameSeconds;
    else if (IsMovementRight()) _currentAngle = NbIteration * -kTiltDegrees * kTiltFrameSeconds;
  }
  if (!std::isfinite(_currentAngle)) _currentAngle = before;
  Turn(dt);
  if (HasGyroscope && !DisableVibration && ShouldHandleVibration(transform().Rotation().z, kVibrationStep))
    SoundManager::VibrateLightImpact();
}

void Platform27Controller::Turn(float dt) {
  engine::Rigidbody2D* body = RigidBody.Get();
  // Only a simulated kinematic body is turned through physics; otherwise the transform takes the
  // target angle at once, without the speed limit.
  if (!body || !body->Simulated() || body->BodyType() != engine::RigidbodyType2D::Kinematic) {
    transform().SetLocalEulerAngles({0, 0, TargetAngle()});
    return;
  }
  const float now = body->Rotation();
  // The frame time counts as at least 1/60 second, so a step of up to 10 degrees is allowed even
  // when dt is zero; at 0.05 seconds it is 30.
  const float limit = kMaximumTurnSpeed * std::max(dt, 1.0f / 60);
  // The difference is taken the short way round: from 350 to 10 is +20, which a limit of 10
  // spreads over two steps.
  const float step = std::clamp(engine::DeltaAngle(now, TargetAngle()), -limit, limit);
  if (step != 0) body->MoveRotation(now + step);
}

void Platform27Controller::CollisionObjectLayer(const engine::Collision2D& collision) {
  // The latest contact wins, so a ball touching a second platform changes parent before it has
  // left the first.
  if (SceneObject* ball = collision.otherObject) ball->transform().SetParent(&transform(), true);
}

void Platform27Controller::CollisionExitObjectLayer(const engine::Collision2D& collision) {
  // Only its own: the ball may already lie on the next platform.
  SceneObject* ball = collision.otherObject;
  if (ball && ball->transform().Parent() == &transform()) ball->transform().SetParent(nullptr, true);
}

}  // namespace game
