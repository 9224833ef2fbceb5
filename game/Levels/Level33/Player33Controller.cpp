/*
 * Bounces the cat and switches the platforms' colliders to match its flight. A landing throws it
 * up and turns the colliders off; CustomUpdate turns them on again once the short pause after the
 * jump is over and the cat has stopped rising. Landing on a higher platform also hands that
 * platform to the camera. Touching the goal wins and touching the bad layer loses, and after
 * either one the handlers do nothing.
 */
#include "game/Levels/Level33/Player33Controller.h"

#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/Levels/Kit/SparkleBurst.h"
#include "game/Levels/Level33/Camera33Controller.h"
#include "game/Levels/Level33/Level33Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

namespace {
constexpr int kSparkleOrder = 95;
}

// No level counts as finished, so a contact before CustomStart is ignored and the callers can use
// the level pointer unchecked.
bool Player33Controller::LevelFinished() const { return !_level33Controller || _level33Controller->IsFinish(); }

void Player33Controller::CustomStart() {
  jumpValue = 12;
  _level33Controller = dynamic_cast<Level33Controller*>(LevelController.Get());
  if (engine::Camera* cam = engine::Camera::Main()) _cameraController = cam->GetComponent<Camera33Controller>();
  _x = transform().Position().x;
  // Read before the flash, which changes the sprite's scale; Squash springs back to this size.
  if (Sprite) _spriteScale = Sprite->transform().LocalScale();
  std::vector<engine::SpriteRenderer*> drawn;
  if (Sprite) drawn.push_back(Sprite.Get());
  IntroductionFlash(&drawn, true, 5);
}

void Player33Controller::CustomUpdate() {
  if (LevelFinished()) return;
  _playing += engine::Time::DeltaTime();
  // Only the platforms move across; a platform sliding into its side must not carry it along.
  const Vec3 at = transform().Position();
  if (at.x != _x) {
    transform().SetPosition({_x, at.y, at.z});
    if (RigidBody) RigidBody->SetVelocity({0, RigidBody->Velocity().y});
  }
  // It faces the way the world slides under it: the keys, or the tilt the platforms read.
  const int tilt = _level33Controller->TiltSide();
  if (IsMovementLeft() || tilt < 0) SetMovementLeft();
  else if (IsMovementRight() || tilt > 0) SetMovementRight();

  _newJumpTime += engine::Time::DeltaTime();
  // For 0.15 s after a landing the colliders stay off whatever the speed. The cat must still be
  // rising when this ends, so that _canJump drops to false and its return to true switches them on
  // again.
  if (_newJumpTime < _preventNewJumpTime) return;
  const float vy = RigidBody ? RigidBody->Velocity().y : 0;
  const bool on = vy < _velocityYMin && _preventNewJumpTime < _newJumpTime;
  if (on != _canJump) {
    _canJump = on;
    _level33Controller->EnableColliders(on);
  }
}

void Player33Controller::SetMovementLeft() {
  if (_direction == 0) return;
  if (_direction == 2 && Sprite && Right) Sprite->SetSprite(Right);
  _direction = 0;
  if (Sprite) Sprite->SetFlipX(true);
  const float s = GetAndUpdateNewShiftIfNeeded();
  // The first turn moves the foot by 0.4 and later ones by 0.8, so it goes from 0 to -0.4, then to
  // 0.4, then back. The early return above keeps a held tilt from pushing it further on each
  // frame.
  if (Foot) Foot->transform().SetLocalPosition(Foot->transform().LocalPosition() + Vec3{-s, 0, 0});
}

void Player33Controller::SetMovementRight() {
  if (_direction == 1) return;
  if (_direction == 2 && Sprite && Right) Sprite->SetSprite(Right);
  _direction = 1;
  if (Sprite) Sprite->SetFlipX(false);
  const float s = GetAndUpdateNewShiftIfNeeded();
  if (Foot) Foot->transform().SetLocalPosition(Foot->transform().LocalPosition() + Vec3{s, 0, 0});
}

float Player33Controller::GetAndUpdateNewShiftIfNeeded() {
  const float s = _shift;
  if (!_hasBeenChanged) {
    _hasBeenChanged = true;
    _shift *= 2;
  }
  return s;
}

void Player33Controller::CollisionObjectLayer(const engine::Collision2D& collision) {
  if (LevelFinished()) return;
  // Two platforms met in one step throw it up once, not twice as high.
  if (_newJumpTime <= 0) return;
  _newJumpTime = 0;
  _level33Controller->EnableColliders(false);
  // With a mass of 1.2, an impulse of 12 adds 10 units per second upwards.
  if (RigidBody) RigidBody->AddForce({0, jumpValue}, engine::ForceMode2D::Impulse);
  ++_bounces;
  SoundManager::PlayJump();
  SoundManager::VibrateLightImpact();
  Squash();
  SceneObject* platform = collision.otherObject;
  if (!platform) return;
  // The first platform is only remembered. The camera moves for a strictly higher one, so bouncing
  // on the same platform or a lower one leaves it where it is.
  if (!_latestPlatform) {
    _latestPlatform = platform;
  } else if (platform->transform().Position().y > _latestPlatform->transform().Position().y) {
    _latestPlatform = platform;
    if (_cameraController) _cameraController->SetLatestPlatform(platform);
  }
}

void Player33Controller::Squash() {
  // Not while the appear effect still grows it.
  if (!Sprite || _playing < kAppearSeconds) return;
  SceneObject* drawn = &Sprite->sceneObject();
  // A squash still running is stopped first, and the new one starts from the stored scale, so
  // quick landings don't add up. A scale of 0.8 becomes 0.944 wide and 0.656 high.
  engine::Tween::KillTarget(drawn);
  drawn->transform().SetLocalScale({_spriteScale.x * 1.18f, _spriteScale.y * 0.82f, _spriteScale.z});
  engine::Tween::Scale(drawn, _spriteScale, 0.2f).SetEase(engine::Ease::OutBack).SetTarget(drawn);
}

void Player33Controller::ColliderGoalLayer(engine::Collider2D& other) {
  if (LevelFinished()) return;
  SparkleBurst(other.transform().Position(), kSparkleOrder);
  engine::Destroy(&other.sceneObject());
  Finish(true, 0);
}

void Player33Controller::ColliderBadLayer(engine::Collider2D& /*other*/) {
  if (LevelFinished()) return;
  Finish(false, 0);
}

}  // namespace game
