/*
 * Drives a bouncing character and decides how its round ends. Each update tests the ground under
 * the feet, jumps if the interval has passed, then applies the steering. The contact handlers turn
 * a goal, a hazard or a limit into a win or a loss, and each first checks that the level is still
 * running, so the first result stands.
 */
#include "game/Levels/Level01/Player01Controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Models/SoundManager.h"

namespace game {

bool Player01Controller::LevelFinished() const { return LevelController && LevelController->IsFinish(); }

bool Player01Controller::IsGrounded() const {
  SceneObject* feet = groundCheck.Get();
  // Without a feet object or with an empty layer mask the answer is "not grounded", so the
  // character never jumps.
  if (!feet || ground == 0) return false;
  Vec3 p = feet->transform().Position();
  return engine::Physics2D::OverlapCircle({p.x, p.y}, groundCheckRadius, ground) != nullptr;
}

void Player01Controller::CustomUpdate() {
  // The interval is counted in real time, but a paused game (time scale 0: the pause menu, the
  // end wipe) must not go on jumping: no physics step would carry the jump, and each 0.2 s
  // would bring one more puff and one more jump sound.
  if (engine::Time::TimeScale() > 0 && IsGrounded()) {
    const float now = static_cast<float>(engine::Time::RealtimeSinceStartup());
    // The last jump time starts at -5, so the first landing passes at once, even at time 0. After
    // a jump the feet can still overlap the ground for some frames, and the interval keeps those
    // from firing again.
    if (now - _lastTimeJump > _intervalTimeJump) {
      _lastTimeJump = now;
      if (IsAutoJump) Jump();
    }
  }
  // Steering runs in the air as well as on the ground, whatever the jump test said.
  SimpleMoveUpdate(GetMoveUpdate());
}

void Player01Controller::Jump() {
  if (engine::Rigidbody2D* body = RigidBody.Get()) {
    // The fall speed is cleared first, so each bounce gets the same impulse from rest; otherwise a
    // long drop would eat up part of the jump.
    body->SetVelocity({0, 0});
    body->AddForce({0, jumpForce}, engine::ForceMode2D::Impulse);
  }
  ++_jumps;
  if (!SmokeJumpAnimation.empty()) {
    Vec3 p = transform().Position();
    // Puts the puff halfway between the sprite's centre and its lower edge: a sprite 2 units high
    // gets it 0.5 below the centre. Without a renderer it appears at the centre.
    float quarter = Renderer ? Renderer->WorldBounds().Size().y / 4 : 0;
    if (!engine::Instantiate(SmokeJumpAnimation, {p.x, p.y - quarter, p.z}, transform().Rotation()))
      engine::LogWarning("Player01: no jump puff template '" + SmokeJumpAnimation + "'");
  }
  SoundManager::PlayJump();
}

void Player01Controller::ColliderGoalLayer(engine::Collider2D& other) {
  if (LevelFinished()) return;
  SoundManager::PlayCoin();
  SoundManager::VibrateSuccess();
  engine::Destroy(&other.sceneObject());
  Finish(true, 0);
}

void Player01Controller::CollisionGoalLayer(const engine::Collision2D& collision) {
  if (LevelFinished()) return;
  SoundManager::VibrateSuccess();
  if (collision.otherObject) engine::Destroy(collision.otherObject);
  Finish(true, 0);
}

void Player01Controller::Lose() {
  // The flash is cosmetic and needs a renderer; the loss is reported with or without one.
  if (Renderer) FlashSprites({Renderer.Get()}, kFlashTimes, kFlashDelay, false);
  Finish(false, 0);
}

void Player01Controller::CollisionBadLayer(const engine::Collision2D& /*collision*/) {
  if (LevelFinished()) return;
  SoundManager::PlayHit();
  SoundManager::VibrateFailure();
  Lose();
}

void Player01Controller::ColliderLimitationLayer(engine::Collider2D& /*other*/) {
  if (LevelFinished()) return;
  Lose();
}

void Player01Controller::CollisionLimitationLayer(const engine::Collision2D& collision) {
  if (LevelFinished()) return;
  // Switches off the limit that was hit, so it gives no further contacts. Unlike the trigger
  // version, this path ends the round without the flash.
  if (collision.other) collision.other->SetEnabled(false);
  Finish(false, 0);
}

}  // namespace game
