#pragma once
// The ball of "Tilt the platforms". Rolling onto a basket's floor (its goal) fills the basket:
// the ball goes, the basket fades away and the task is done. Falling out of the screen onto a
// limit loses.
#include "game/Levels/BasePlayerController.h"

namespace game {

class Ball27Controller : public BasePlayerController {
 public:
  static constexpr float kBasketFadeSeconds = 0.5f;
  // A landing at least this fast (units a second) is heard.
  static constexpr float kThudSpeed = 2.5f;

  void CollisionGoalLayer(const engine::Collision2D& collision) override;
  void ColliderLimitationLayer(engine::Collider2D& other) override;
  void CollisionGroundLayer(const engine::Collision2D& collision) override;

  // A filled basket fades out; then its goal and its walls go, so that a later ball falls
  // through where it stood instead of resting on what can no longer be seen.
  static void EmptyBasket(SceneObject* goal);
};

}  // namespace game
