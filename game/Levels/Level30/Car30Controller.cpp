/*
 * Drives the car along its own up direction, steers its heading and turns contacts into the result
 * of the game. A poison slows the car and is reported to the level, a barrier stops it and loses,
 * and leaving the goal trigger wins. Over() guards each of these handlers as well as the steering,
 * so the first result stands while the car may still roll on.
 */
#include "game/Levels/Level30/Car30Controller.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/Helpers/LayerHelper.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Levels/Level30/Level30Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Tween;

void Car30Controller::CustomAwake() {
  moveSpeed = _originalSpeed;
  sceneObject().SetName("player");
  _level = dynamic_cast<Level30Controller*>(LevelController.Get());
  // _level may still be empty after this search; a poison hit then ends the game from here instead
  // of through the level.
  if (!_level) _level = engine::FindObjectOfType<Level30Controller>();
  if (!_level) LoggerHelper::Log("Car30Controller: no Level30Controller in the scene");
  _renderer = Renderer;
}

void Car30Controller::CustomStart() {
  GyroscopeController2::CustomStart();
  // The motor hums until the game ends (the end stops the additional channel).
  if (BaseLevelController* level = LevelController.Get()) SoundManager::PlayAdditionalSound(level->AdditionalClip);
  if (!_renderer) return;
  std::vector<engine::SpriteRenderer*> sprites{_renderer.Get()};
  IntroductionFlash(&sprites, true, 5);
}

bool Car30Controller::Over() const {
  const BaseLevelController* level = LevelController.Get();
  return level && level->IsFinish();
}

void Car30Controller::CustomUpdate() {
  GyroscopeController2::CustomUpdate();
  const float dt = engine::Time::DeltaTime();
  // The move comes before Steer, so a change of heading shows in the path from the next frame.
  transform().Translate(transform().Up() * (dt * moveSpeed));
  // Once the game is decided the car rolls on the way it points.
  if (!Over()) Steer(dt);
}

void Car30Controller::Steer(float dt) {
  if (const float keys = KeyTurn(); keys != 0) {
    // A held key overrides gyroscope and tilt for the frame. At 60 frames a second it turns 4
    // degrees a frame, so 20 frames lead from straight ahead to the limit.
    _currentAngle = std::clamp(_currentAngle - keys * kKeyDegreesPerSecond * dt, -kMaximumAngle, kMaximumAngle);
  } else if (HasGyroscope) {
    if (IsMovementLeft()) _currentAngle += GetCurrentAngleAbsolute() * coefficient * dt;
    if (IsMovementRight()) _currentAngle -= GetCurrentAngleAbsolute() * coefficient * dt;
  } else {
    // Five tilt steps would give about 83.3 degrees; the clamp below holds the heading at 80.
    if (IsMovementLeft()) _currentAngle = NbIteration * kTiltDegrees * kTiltFrameSeconds;
    if (IsMovementRight()) _currentAngle = NbIteration * -kTiltDegrees * kTiltFrameSeconds;
  }
  // This must come before the clamp: a NaN fails both of its comparisons and would pass straight
  // through into the rotation.
  if (!std::isfinite(_currentAngle)) _currentAngle = 0;
  _currentAngle = std::clamp(_currentAngle, -kMaximumAngle, kMaximumAngle);
  transform().SetLocalEulerAngles({0, 0, _currentAngle});
  if (HasGyroscope && ShouldHandleVibration(transform().Rotation().z, kVibrationStep))
    SoundManager::VibrateLightImpact();
}

void Car30Controller::CollisionObjectLayer(const engine::Collision2D& collision) {
  SceneObject* poison = collision.otherObject;
  if (!poison || Over()) return;
  // An inactive poison counts as free in the level's pool, so GetObstacle can hand it out again in
  // a later row.
  poison->SetActive(false);
  ++_poisonsHit;
  SoundManager::PlayHit();
  SoundManager::VibrateHeavyImpact();
  if (_renderer) FlashSprites({_renderer.Get()}, kFlashes, kFlashSeconds, false);
  SlowSpeed(kSlowSeconds);
  if (Level30Controller* level = _level.Get()) level->CarHasHitObstacle();
  else Finish(false, 0);
}

void Car30Controller::SlowSpeed(float delay) {
  moveSpeed = kSlowSpeed;
  // A later hit starts the wait again rather than letting the first one end it early.
  const int routine = ++_slowRoutine;
  // Hits at 0 and 0.5 seconds start routines 1 and 2. The call at 0.9 finds the counter at 2 and
  // does nothing; the one at 1.4 restores the speed.
  engine::Ref<Car30Controller> self = this;
  Tween::DelayedCall(delay, [self, routine] {
    if (!self || self->_slowRoutine != routine || self->Over()) return;
    self->moveSpeed = self->_originalSpeed;
  }).SetTarget(this);
}

void Car30Controller::CollisionBadLayer(const engine::Collision2D&) {
  if (Over()) return;
  // Into the barrier: the car stops where it struck.
  _crashed = true;
  // A speed restore still pending from an earlier poison cannot start the car again, as it gives
  // up once the game is over.
  moveSpeed = 0;
  SoundManager::PlayHit();
  SoundManager::VibrateHeavyImpact();
  if (_renderer) FlashSprites({_renderer.Get()}, kFlashes, kFlashSeconds, false);
  Finish(false, 0);
}

void Car30Controller::OnTriggerExit2D(engine::Collider2D& other) {
  // The win comes on leaving the goal trigger, so the car has to pass through the line, not just
  // touch it.
  if (other.sceneObject().Layer() != Layers().GoalLayer || Over()) return;
  Finish(true, 0);
  moveSpeed = kSlowSpeed;
}

}  // namespace game
