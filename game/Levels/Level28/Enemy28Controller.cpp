/*
 * Turns a dog about the world origin by a small angle each frame, at a speed that tweens ramp up
 * and down. ChangeDirection chains the ramps: it slows to zero, then a delayed call picks the
 * direction, flips the picture and speeds up again. Both ramps share _speedTween, and each kills
 * the one before it, so two tweens never write moveSpeed at once.
 */
#include "game/Levels/Level28/Enemy28Controller.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/Helpers/RandomHelper.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Level28/Orbit.h"

namespace game {

using engine::Tween;

void Enemy28Controller::CustomStart() { UpdateOrientation({0, 0, 0}, -90); }

void Enemy28Controller::CustomUpdate() {
  // Once the game is decided the dogs stand still.
  if (LevelController && LevelController->IsFinish()) return;
  UpdateOrientation({0, 0, 0}, -90);
  MoveDirection(moveSpeed);
}

void Enemy28Controller::MoveDirection(float coefficient) {
  // CustomUpdate passes moveSpeed as the coefficient, so the speed counts twice: 9 gives 81
  // degrees a second, and 4.5, halfway up the ramp, only about 20.
  const float degrees = engine::Time::DeltaTime() * coefficient * moveSpeed * (_direction ? 1.0f : -1.0f);
  level28::RotateAboutOrigin(transform(), degrees);
}

void Enemy28Controller::SetMoveSpeed(float speed) {
  _speedTween.Kill();
  moveSpeed = 0;
  _speedTween = Tween::To(this, [this] { return moveSpeed; }, [this](float v) { moveSpeed = v; }, speed, kRampSeconds);
}

void Enemy28Controller::SlowSpeed() {
  _speedTween.Kill();
  _speedTween = Tween::To(this, [this] { return moveSpeed; }, [this](float v) { moveSpeed = v; }, 0, kRampSeconds);
}

void Enemy28Controller::ChangeDirection() {
  // Back to the pace of the moment the turn began, even if it was still speeding up.
  const float speed = moveSpeed;
  SlowSpeed();
  _turn.Kill();
  _turning = true;
  // The delay equals the slowing ramp, so the picture flips when the dog has come to rest.
  _turn = Tween::DelayedCall(kRampSeconds, [this, speed] {
    _direction = _isDirectionRandom ? (RandomHelper::GetRandomBool() ? _direction : !_direction) : !_direction;
    FlipBasedOnDirection();
    SetMoveSpeed(speed);
    _turning = false;
  });
  _turn.SetTarget(this);
}

void Enemy28Controller::FlipBasedOnDirection() {
  // The level sets the dogs up before they wake.
  if (!Renderer) Renderer = GetComponent<engine::SpriteRenderer>();
  if (Renderer) Renderer->SetFlipX(!_direction);
}

void Enemy28Controller::SetInitialDirection(bool direction, bool isDirectionRandom) {
  _direction = direction;
  _isDirectionRandom = isDirectionRandom;
  FlipBasedOnDirection();
}

}  // namespace game
