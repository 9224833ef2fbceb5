#pragma once
// The cat of the hurdle race. It runs on its own; a tap makes it jump once it is on the track
// again. A hurdle it runs into is knocked over and slows it to half speed, the stride slowed
// with it, for as long as it blinks (1.4 s).
#include "engine/routine/routine.h"
#include "game/Controllers/AnimationPlayerController.h"

namespace game {

class Level15Controller;

class Player15Controller : public AnimationPlayerController {
 public:
  static constexpr float kRunSpeed = 4.25f;
  static constexpr int kFlashes = 7;
  static constexpr float kFlashDelay = 0.1f;

  bool canJump = true;
  float jumpForce = 6.5f;
  float _currentSpeed = 0;
  float _defaultFrameSeconds = 0;
  engine::Ref<Level15Controller> _level15Controller;

  void CustomAwake() override;
  void CustomStart() override;
  void CustomUpdate() override;
  // Taps come through the level controller, which keeps those on the menu button, on the pause
  // overlay and after the end for itself.
  void HandleTouch(int, Vec3, TouchPhase) override {}
  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;

  void Jump();
  engine::Routine HitHurdle();

  void CollisionObjectLayer(const engine::Collision2D& collision) override;
  void CollisionBadLayer(const engine::Collision2D& collision) override;
  void ColliderBadLayer(engine::Collider2D& coll) override;
  void CollisionGoalLayer(const engine::Collision2D& collision) override;
  void ColliderGoalLayer(engine::Collider2D& coll) override;

 private:
  void KnockOver(SceneObject* hurdle);
  void ReachFinish(engine::Collider2D& coll);
  void Puff(float scale);
  bool Finished() const;
};

}  // namespace game
