#pragma once
// Trails behind the flyer, off the left edge: the tunnel blocks whose walls it meets go back to
// the pool, the obstacles it meets are destroyed.
#include "game/Levels/BasePlayerController.h"

namespace game {

class Level51Controller;

class Limit51Controller : public BasePlayerController {
 public:
  engine::Ref<Level51Controller> _level51Controller;

  void CustomStart() override;
  void ColliderLimitationLayer(engine::Collider2D& other) override;
  void ColliderObjectLayer(engine::Collider2D& other) override;
};

}  // namespace game
