/*
 * Moves the flyer right every frame and up or down at _currentHeightSpeed, which a tween raises
 * towards HeightSpeed. SetisTouched flips the direction and restarts that build-up. The collider
 * callbacks end the game through Finish, and _isLose together with the level's IsFinish lets the
 * first result stand.
 */
#include "game/Levels/Level51/Player51Controller.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Tween;

void Player51Controller::CustomStart() {
  AnimationPlayerController::CustomStart();
  _currentHeightSpeed = HeightSpeed / kStartFraction;
  RestartHeightSpeed();
  IntroductionFlash(nullptr, true, 5);
}

void Player51Controller::CustomUpdate() {
  AnimationPlayerController::CustomUpdate();
  const float dt = engine::Time::DeltaTime();
  // Once turned over it only falls: a lost flyer does not climb on upside down.
  const float dy = (IsTouched && !_isLose ? 1.0f : -1.0f) * _currentHeightSpeed * dt;
  transform().Translate(Vec3{moveSpeed * dt, dy, 0});
}

void Player51Controller::RestartHeightSpeed() {
  // The old tween has to go first, or two of them would write _currentHeightSpeed at once. With
  // HeightSpeed 4 the speed drops to 4 / 2.5 = 1.6 and climbs back to 4.
  if (_heightSequence.IsActive()) _heightSequence.Kill();
  _currentHeightSpeed = HeightSpeed / kStartFraction;
  // The lambdas hold a Ref and test it, so a tween step after the component is gone reads 0 and
  // writes nothing.
  engine::Ref<Player51Controller> self = this;
  _heightSequence = Tween::To(
      this, [self] { return self ? self->_currentHeightSpeed : 0.0f; },
      [self](float v) {
        if (self) self->_currentHeightSpeed = v;
      },
      HeightSpeed, kBuildUpSeconds);
}

void Player51Controller::SetisTouched(bool isTouched) {
  // Repeating the same state must not restart the build-up, or repeated calls would keep the speed
  // near its low start.
  if (isTouched == IsTouched) return;
  RestartHeightSpeed();
  IsTouched = isTouched;
}

void Player51Controller::ColliderGoalLayer(engine::Collider2D& other) {
  if (_isLose) return;
  BaseLevelController* level = LevelController.Get();
  if (level && level->IsFinish()) return;
  SceneObject& star = other.sceneObject();
  // A star already marked for destruction can still report a contact; it must not win twice.
  if (star.DestroyRequested()) return;
  engine::Destroy(&star);
  Finish(true, 0);
  SoundManager::PlayCoin();
  SoundManager::VibrateSuccess();
}

void Player51Controller::ColliderBadLayer(engine::Collider2D& /*other*/) { Lose(); }
void Player51Controller::ColliderObjectLayer(engine::Collider2D& /*other*/) { Lose(); }
void Player51Controller::ColliderLimitationLayer(engine::Collider2D& /*other*/) { Lose(); }

void Player51Controller::Lose() {
  if (_isLose) return;
  // A wall touched on the way out of a won game changes nothing.
  if (BaseLevelController* level = LevelController.Get(); level && level->IsFinish()) return;
  // Set before Finish, so a further wall or obstacle contact returns at the top and a star can no
  // longer win.
  _isLose = true;
  if (engine::SpriteRenderer* rainbow = Rainbow.Get()) rainbow->SetEnabled(false);
  // Half a turn from the current angle, not to a fixed one: 30 degrees becomes 210.
  const float s = transform().Rotation().z;
  Tween::Rotate(&sceneObject(), {0, 0, s + 180}, kTurnOverSeconds);
  Finish(false, 0);
  _stopAnimation = true;
  SoundManager::PlayHit();
  SoundManager::VibrateHeavyImpact();
}

}  // namespace game
