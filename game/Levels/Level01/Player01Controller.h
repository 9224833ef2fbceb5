#pragma once
// A tilt-steered cat that bounces: whenever its feet find the ground it jumps again (at most
// once per _intervalTimeJump of real time, never while the game is paused), and it is steered
// left and right by the tilt. The star wins; a bad object or a limit loses. Other mini-games
// whose cat bounces the same way derive their cat from this one.
#include <string>

#include "engine/core/object.h"
#include "game/Controllers/SimplePlayerController.h"

namespace game {

class Player01Controller : public SimplePlayerController {
 public:
  static constexpr float kFlashDelay = 0.1f;
  static constexpr int kFlashTimes = 5;

  // Set in the scene.
  float jumpForce = 9;
  unsigned ground = 0;  // layer mask of what counts as ground
  engine::Ref<SceneObject> groundCheck;
  float groundCheckRadius = 0.15f;
  bool IsAutoJump = false;
  std::string SmokeJumpAnimation;  // template path of the jump puff

  float _lastTimeJump = -5;  // seconds of real time
  float _intervalTimeJump = 0.2f;

  void CustomUpdate() override;
  // The steering factor; a quicker cat says so.
  virtual float GetMoveUpdate() const { return 1.3f; }

  bool IsGrounded() const;
  int Jumps() const { return _jumps; }

  void ColliderGoalLayer(engine::Collider2D& other) override;
  void CollisionGoalLayer(const engine::Collision2D& collision) override;
  void CollisionBadLayer(const engine::Collision2D& collision) override;
  void ColliderLimitationLayer(engine::Collider2D& other) override;
  void CollisionLimitationLayer(const engine::Collision2D& collision) override;

 protected:
  virtual void Jump();
  bool LevelFinished() const;
  void Lose();

 private:
  int _jumps = 0;
};

}  // namespace game
