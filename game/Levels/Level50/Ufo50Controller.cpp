/*
 * Takes a UFO through flying in, gliding past the stop line, and then shooting and changing height
 * by turns. Crossing the line sets _waiting and starts a routine, which sets _isReached after the
 * glide; _destroyed ends it all. The shot clock runs from creation, so the time spent arriving
 * counts toward the first shot.
 */
#include "game/Levels/Level50/Ufo50Controller.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/Helpers/SceneObjectHelper.h"
#include "game/Levels/Abstracts/JetPlayer.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Level50/Poison50Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

void Ufo50Controller::CustomStart() {
  if (Collider) Collider->SetEnabled(true);
  // Starting at 1 to 2 s against a threshold of 2.4 to 3.1 s makes the first shot due 0.4 to 2.1 s
  // after creation, though it waits until the UFO has arrived. The random start keeps several UFOs
  // from firing together.
  _currentTimeShot = engine::Random().Range(1.0f, 2.0f);
  SetNextTimeShoot();
  _player = engine::FindObjectOfType<JetPlayer>();
}

void Ufo50Controller::SetNextTimeShoot() { _nextTimeShoot = engine::Random().Range(_minTimeShot, _maxTimeShot); }

void Ufo50Controller::CustomUpdate() {
  if (_destroyed || (LevelController && LevelController->IsFinish())) return;
  float dt = engine::Time::DeltaTime();
  _currentTimeShot += dt;
  Vec3 p = transform().Position();
  if (!_isReached) {
    // With a moveSpeed of 1.2 this is 4.8 units per second, so the 0.7 s glide carries the UFO
    // about 3.4 units past the point where it met the line.
    p.x -= kArrivalSpeedFactor * moveSpeed * dt;
    transform().SetPosition(p);
    return;
  }
  // Once here it keeps pace with the jet's forward flight; our jet holds its place on screen
  // while the world scrolls by, so the UFO holds its own instead of drifting off to the right.
  if (_player) {
    p.x += _player->moveSpeed * dt;
    transform().SetPosition(p);
  }
  if (_currentTimeShot >= _nextTimeShoot) {
    _currentTimeShot = 0;
    ShootAndMove();
    SetNextTimeShoot();
  }
}

void Ufo50Controller::ColliderLimitationLayer(engine::Collider2D& /*other*/) {
  // Only the first limit contact starts the routine; later ones are ignored.
  if (_isReached || _waiting) return;
  _waiting = true;
  engine::StartRoutine(this, WaitBeforeMoving());
}

engine::Routine Ufo50Controller::WaitBeforeMoving() {
  co_await engine::WaitForSeconds(kGlideSeconds);
  _isReached = true;
}

SceneObject* Ufo50Controller::ShootAndMove() {
  SceneObject* at = ShootPosition ? ShootPosition.Get() : &sceneObject();
  SceneObject* poison = engine::Instantiate(PoisonTemplate, at->transform().Position(), engine::Quat{}, &sceneObject());
  if (!poison) {
    engine::LogError("Level50: no poison template '" + PoisonTemplate + "'");
  } else {
    ++_shots;
    // Without a jet there is nothing to aim at, and the poison keeps the rotation it was created
    // with.
    if (auto* pc = poison->GetComponent<Poison50Controller>(); pc && _player)
      pc->UpdateOrientationPoison(_player->transform().Position());
  }
  // Used when a border is absent: heights from -3.5 to 3.5.
  float low = -5 + kHeightMargin, high = 5 - kHeightMargin;
  if (LevelController) {
    if (SceneObject* b = LevelController->GetBorderBottom()) low = b->transform().Position().y + kHeightMargin;
    if (SceneObject* t = LevelController->GetBorderTop()) high = t->transform().Position().y - kHeightMargin;
  }
  _targetHeight = engine::Random().Range(low, high);
  float d = std::abs(_targetHeight - transform().Position().y);
  // The previous move may still be running: 6 units at speed 1.2 take 5 s, longer than the gap
  // between shots. Killing it keeps two tweens from setting the height at once.
  _sequence.Kill();
  _sequence = engine::Tween::Sequence(this);
  _sequence.AppendInterval(engine::Random().Range(kMinMoveDelay, kMaxMoveDelay));
  // Time is distance over speed, so 3 units at 1.2 take 2.5 s; a speed of zero would divide by
  // zero, hence the jump in no time.
  _sequence.Append(engine::Tween::MoveY(&sceneObject(), _targetHeight, moveSpeed > 0 ? d / moveSpeed : 0));
  return poison;
}

void Ufo50Controller::ColliderGoalLayer(engine::Collider2D& /*other*/) {
  if (_destroyed) return;
  // Set before anything else, so a second fish cannot finish the same task twice.
  _destroyed = true;
  SoundManager::PlayHit();
  SoundManager::VibrateLightImpact();
  if (Collider) Collider->SetEnabled(false);
  _sequence.Kill();
  FinishTask(0);
  SceneObjectHelper::Explosion(transform().Position(), 0.9f);
  // The callback holds a reference it can test, since the UFO may be gone before the fade ends.
  engine::Ref<SceneObject> self = &sceneObject();
  auto done = [self] {
    if (self) engine::Destroy(self.Get());
  };
  if (Renderer)
    engine::Tween::Fade(Renderer.Get(), 0, kFadeSeconds).OnComplete(done);
  else
    engine::Tween::DelayedCall(kFadeSeconds, done);
}

}  // namespace game
