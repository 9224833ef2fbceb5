#pragma once
// The tilt-steered cat of the platform mini-games: slides by the tilt, tests the ground at its
// feet and, when it is an auto-jumper, bounces off it (never twice within 0.2 s of real time),
// takes the star and is lost on a bad object or a limit.
#include <string>

#include "engine/core/object.h"
#include "game/Controllers/SimplePlayerController.h"

namespace game {

class Player01Controller : public SimplePlayerController {
 public:
  // Set in the scene.
  float jumpForce = 6;
  unsigned ground = 0;  // layer mask of what counts as ground
  engine::Ref<SceneObject> groundCheck;  // a point at the feet
  float groundCheckRadius = 0.1f;
  bool IsAutoJump = true;
  std::string SmokeJumpAnimation;  // template path of the puff at each jump; empty: none

  double _lastTimeJump = -5;
  float _intervalTimeJump = 0.2f;

  void CustomUpdate() override;
  // The steering factor handed to SimpleMoveUpdate.
  virtual float GetMoveUpdate() { return 1.3f; }

  void ColliderGoalLayer(engine::Collider2D& other) override;
  void CollisionGoalLayer(const engine::Collision2D& collision) override;
  void CollisionBadLayer(const engine::Collision2D& collision) override;
  void ColliderLimitationLayer(engine::Collider2D& other) override;
  void CollisionLimitationLayer(const engine::Collision2D& collision) override;

  // The ground collider under the feet, if any.
  engine::Collider2D* GroundUnderFeet() const;
  int Jumps() const { return _jumps; }

 protected:
  bool LevelIsOver() const;
  void Lose();
  // A puff of SmokeJumpAnimation at the feet.
  void Puff() const;

 private:
  void Jump();
  int _jumps = 0;
};

}  // namespace game
