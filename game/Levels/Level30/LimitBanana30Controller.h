#pragma once
// Rides with the camera just under the bottom of the screen: the poisons the car has passed
// meet it and go back to the pool.
#include "game/Levels/BasePlayerController.h"

namespace game {

class LimitBanana30Controller : public BasePlayerController {
 public:
  void CollisionObjectLayer(const engine::Collision2D& collision) override;
};

}  // namespace game
