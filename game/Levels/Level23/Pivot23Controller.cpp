/*
 * Turns the steering input into an angle about z and fires shots along the object's own up
 * direction. CustomAwake records the barrel's resting scale and places the start point that Shoot
 * and Reload later depend on. Each frame CustomUpdate changes currentAngle and writes it to the
 * transform, so the barrel and the start point turn along as children. A shot clears _canShoot,
 * and the end of the reload sets it again.
 */
#include "game/Levels/Level23/Pivot23Controller.h"

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Tween;

void Pivot23Controller::CustomAwake() {
  currentAngle = transform().LocalEulerAngles().z;
  // An angle above 180 is replaced by its negative equal, so 350 becomes -10 and the sign tells
  // which side the barrel leans to.
  if (currentAngle > 180) currentAngle -= 360;
  _block = sceneObject().GetComponentInChildren<engine::SpriteRenderer>();
  if (!_block) {
    engine::LogError("Pivot23Controller: the cannon has no barrel sprite among its children");
    return;
  }
  SceneObject* block = &_block->sceneObject();
  // Reload shrinks from this recorded scale and grows back to it, not to the live scale, so
  // repeated shots can't leave the barrel smaller.
  _blockScale = block->transform().LocalScale();
  // Just past the barrel's mouth, so a shot never starts inside the planet.
  const float mouth = block->transform().LocalPosition().y + _block->LocalSize().y * _blockScale.y / 2;
  SceneObject* start = engine::CreateObject("MissileStartingPoint", &sceneObject());
  start->transform().SetLocalPosition({0, mouth + 0.1f, 0});
  _missileStartingPoint = start;
  _block->SetColor(kBlockColor);
}

void Pivot23Controller::CustomStart() {
  AnimationPlayerController::CustomStart();
  if (!_block) return;
  std::vector<engine::SpriteRenderer*> appear{_block.Get()};
  IntroductionFlash(&appear, true, 1);
}

void Pivot23Controller::CustomUpdate() {
  AnimationPlayerController::CustomUpdate();
  // Once the mini-game is decided the cannon stays as it is.
  if (LevelController && LevelController->IsFinish()) return;
  const float dt = engine::Time::DeltaTime();
  const float before = currentAngle;
  if (HasGyroscope) {
    if (IsMovementLeft()) {
      // With a gyroscope the angle adds up from frame to frame: a strength of 10 at the default
      // moveAngle of 5 turns 50 degrees a second. No limit is applied here.
      currentAngle += GetCurrentAngleAbsolute() * moveAngle * dt;
      transform().SetLocalEulerAngles({0, 0, currentAngle});
    }
    if (IsMovementRight()) {
      currentAngle -= GetCurrentAngleAbsolute() * moveAngle * dt;
      transform().SetLocalEulerAngles({0, 0, currentAngle});
    }
    if (ShouldHandleVibration(transform().Rotation().z, kVibrationStep)) SoundManager::VibrateLightImpact();
  } else if (const float key = KeyTurn(); key != 0) {
    currentAngle -= key * kKeyTurnDegrees * dt;
    transform().SetLocalEulerAngles({0, 0, currentAngle});
  } else {
    // Here the angle is set outright, not added to: an NbIteration of 2 gives 2 * 1500 / 60 = 50
    // degrees. When neither side is reported, the last angle stays.
    if (IsMovementLeft()) currentAngle = NbIteration * kTiltDegrees * kTiltFrameSeconds;
    else if (IsMovementRight()) currentAngle = NbIteration * -kTiltDegrees * kTiltFrameSeconds;
    transform().SetLocalEulerAngles({0, 0, currentAngle});
  }
  // The gyroscope and key branches build on the previous angle, so one NaN or infinity would stay
  // for good. The angle from before this frame is put back, and the transform rewritten with it.
  if (!std::isfinite(currentAngle)) {
    currentAngle = before;
    transform().SetLocalEulerAngles({0, 0, currentAngle});
  }
  // The desktop fires with the space bar as with a click.
  if (engine::Input::GetKeyDown(engine::Keys::Space) && !(LevelController && LevelController->PauseHasTheTouch()))
    Shoot();
}

void Pivot23Controller::HandleTouchBegin(int /*touchFingerId*/, Vec3 /*touchPosition*/) {
  // The finger that opens or closes the pause menu fires nothing.
  if (LevelController && LevelController->PauseHasTheTouch()) return;
  Shoot();
}

// At angle 0 this is straight up; at 90 degrees it points left.
Vec3 Pivot23Controller::Aim() const { return transform().Up(); }

SceneObject* Pivot23Controller::Shoot() {
  if (!_canShoot) return nullptr;
  if (LevelController && LevelController->IsFinish()) return nullptr;
  SoundManager::PlayThrow();
  SceneObject* start = _missileStartingPoint.Get();
  // Without a barrel there is no start point, and the shot leaves from the planet's centre.
  const Vec3 at = start ? start->transform().Position() : transform().Position();
  SceneObject* shot = Bullet.empty() ? nullptr : engine::Instantiate(Bullet, at, transform().Rotation());
  if (!shot) {
    engine::LogError("Pivot23Controller: no shot template '" + Bullet + "'");
  } else {
    if (auto* body = shot->GetComponent<engine::Rigidbody2D>()) body->AddForce(Aim().xy() * kShotForce);
    else engine::LogError("Pivot23Controller: the shot has no rigid body; it stays where it is");
    engine::Destroy(shot, kShotLifetime);
    ++_shotsFired;
  }
  // Cleared even when the template failed, so a failing shot also waits for the reload before it
  // is tried and logged again.
  _canShoot = false;
  Reload();
  return shot;
}

void Pivot23Controller::Reload() {
  engine::SpriteRenderer* block = _block.Get();
  if (!block) {
    // With no barrel to animate, a plain delay keeps the same pause between shots.
    _reload = Tween::DelayedCall(kReloadSeconds, [this] { _canShoot = true; }).SetTarget(this);
    return;
  }
  SceneObject* o = &block->sceneObject();
  block->SetColor(kReloadColor);
  o->transform().SetLocalScale({_blockScale.x * kReloadScale, _blockScale.y * kReloadScale, _blockScale.z});
  _reload.Kill();
  _reload = Tween::Sequence(this);
  // Colour and scale run side by side, so the callback comes after 1.2 seconds, not 2.4, just as
  // the barrel is whole again.
  _reload.Append(Tween::Color(block, kBlockColor, kReloadSeconds))
      .Join(Tween::Scale(o, _blockScale, kReloadSeconds).SetEase(engine::Ease::InSine))
      .AppendCallback([this] { _canShoot = true; });
}

}  // namespace game
