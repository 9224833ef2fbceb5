/*
 * Swings, fires and retires one barrel. SetReceiver turns it towards a position and picks the side
 * its swing will start from; SetActive then runs the turn and the endless-looking swing. Shoot
 * needs two flags: _isReadyDirection, set when the turn ends, and _canShot, set by the cannon when
 * it is caught.
 */
#include "game/Levels/Level41/Barrel41Controller.h"

#include "engine/core/world.h"
#include "game/Levels/Level41/Cannon41Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Tween;

void Barrel41Controller::CustomStart() {
  if (MustFlash) IntroductionFlash(nullptr, true, 5);
}

// After a shot, an empty barrel with ShouldFollowCannon keeps to the cannon's x, so a knocked ball
// drops back into it.
void Barrel41Controller::CustomUpdate() {
  if (!ShouldFollowCannon || _canShot) return;
  Cannon41Controller* cannon = _cannon.Get();
  if (!cannon) return;
  Vec3 p = transform().Position();
  transform().SetPosition({cannon->transform().Position().x, p.y, p.z});
}

bool Barrel41Controller::Shoot(Cannon41Controller* cannon) {
  if (!_canShot || !_isReadyDirection || !cannon) return false;
  SoundManager::PlayHit1();
  _cannon = cannon;
  _canShot = false;
  cannon->CannonIsThrown();
  // Off while the shot leaves, or the barrel could catch it again at once; KnockDown turns it back
  // on.
  if (Collider) Collider->SetEnabled(false);
  return true;
}

void Barrel41Controller::SetActive() {
  SceneObject* self = &sceneObject();
  float a = kSwingAngle;
  _sequence.Kill();
  _turnIn.Kill();
  engine::Sequence turnIn = _turnIn = Tween::Sequence(this);
  if (ShouldFollowCannon) {
    Vec3 e = transform().EulerAngles();
    transform().SetEulerAngles({e.x, e.y, kSwingAngle});
  } else {
    // Facing right swings from -75 to 75, facing left from 75 to -75.
    if (_lookDirection == LookDirection::LookRight) a = -a;
    turnIn.Append(Tween::Rotate(self, {0, 0, a}, kTurnIn).SetEase(engine::Ease::Linear));
  }
  turnIn.AppendCallback([this, self, a] {
    _isReadyDirection = true;
    _sequence = Tween::Sequence(this);
    _sequence.Append(Tween::Rotate(self, {0, 0, -a}, kSwingTime).SetEase(engine::Ease::Linear))
        .SetLoops(999, engine::LoopType::Yoyo);
  });
}

void Barrel41Controller::SetReceiver(Vec3 position) {
  UpdateOrientation(position, 90);
  _lookDirection = position.x < transform().Position().x ? LookDirection::LookLeft : LookDirection::LookRight;
}

void Barrel41Controller::SetPassive() {
  if (!IsSwinging()) return;
  _sequence.Kill();
  _turnIn.Kill();
  engine::Destroy(&sceneObject(), kDestroyDelay);
}

}  // namespace game
