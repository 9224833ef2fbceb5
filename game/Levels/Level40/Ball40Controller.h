#pragma once
// The ball of "Release at the right time": landing on a basket's goal scores; falling past
// the lowest basket onto the limit loses.
#include "engine/core/object.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

class Level40Controller;

class Ball40Controller : public BasePlayerController {
 public:
  static constexpr float kAppearSeconds = 2;

  engine::Ref<Level40Controller> _level;

  void CustomAwake() override;
  void CustomStart() override;
  void ColliderGoalLayer(engine::Collider2D& coll) override;
  void ColliderLimitationLayer(engine::Collider2D& coll) override;
};

}  // namespace game
