#include "game/Levels/Level01/Player01Controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Models/SoundManager.h"

namespace game {

engine::Collider2D* Player01Controller::GroundUnderFeet() const {
  const SceneObject* feet = groundCheck.Get();
  if (!feet || ground == 0) return nullptr;
  const Vec3 p = feet->transform().Position();
  return engine::Physics2D::OverlapCircle({p.x, p.y}, groundCheckRadius, ground);
}

void Player01Controller::CustomUpdate() {
  if (LevelIsOver()) return;
  if (GroundUnderFeet()) {
    // Real time: a pause or a slowed clock never lets the cat jump twice off one landing.
    const double now = engine::Time::RealtimeSinceStartup();
    if (now - _lastTimeJump > _intervalTimeJump) {
      _lastTimeJump = now;
      if (IsAutoJump) Jump();
    }
  }
  SimpleMoveUpdate(GetMoveUpdate());
}

void Player01Controller::Jump() {
  ++_jumps;
  if (engine::Rigidbody2D* body = RigidBody.Get()) {
    body->SetVelocity({0, 0});
    body->AddForce({0, jumpForce}, engine::ForceMode2D::Impulse);
  }
  Puff();
  SoundManager::PlayJump();
}

void Player01Controller::Puff() const {
  if (SmokeJumpAnimation.empty()) return;
  Vec3 p = transform().Position();
  if (const engine::SpriteRenderer* sprite = Renderer.Get()) p.y -= sprite->WorldBounds().Size().y / 4;
  engine::Instantiate(SmokeJumpAnimation, p, transform().Rotation());
}

bool Player01Controller::LevelIsOver() const { return !LevelController || LevelController->IsFinish(); }

void Player01Controller::Lose() {
  if (LevelIsOver()) return;
  std::vector<engine::SpriteRenderer*> sprites;
  if (Renderer) sprites.push_back(Renderer.Get());
  FlashSprites(sprites, 5, 0.1f, false);
  Finish(false, 0);
}

void Player01Controller::ColliderGoalLayer(engine::Collider2D& other) {
  if (LevelIsOver() || other.sceneObject().DestroyRequested()) return;
  SoundManager::PlayCoin();
  SoundManager::VibrateSuccess();
  engine::Destroy(&other.sceneObject());
  Finish(true, 0);
}

void Player01Controller::CollisionGoalLayer(const engine::Collision2D& collision) {
  if (LevelIsOver() || !collision.otherObject || collision.otherObject->DestroyRequested()) return;
  SoundManager::VibrateSuccess();
  engine::Destroy(collision.otherObject);
  Finish(true, 0);
}

void Player01Controller::CollisionBadLayer(const engine::Collision2D& /*collision*/) { Lose(); }

void Player01Controller::ColliderLimitationLayer(engine::Collider2D& /*other*/) { Lose(); }

void Player01Controller::CollisionLimitationLayer(const engine::Collision2D& collision) {
  if (LevelIsOver()) return;
  if (collision.other) collision.other->SetEnabled(false);
  Finish(false, 0);
}

}  // namespace game
