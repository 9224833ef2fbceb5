#pragma once
// Rides with the camera just under the bottom of the screen: the poisons the car has passed
// meet it and go back to the pool.
#include "game/Levels/BasePlayerController.h"

namespace game {

class LimitBanana30Controller : public BasePlayerController {
 public:
  void CollisionObjectLayer(const engine::Collision2D& collision) override;
  // It rides through every road piece's outline, which is only for the other strip.
  void OnTriggerEnter2D(engine::Collider2D&) override {}
};

}  // namespace game
