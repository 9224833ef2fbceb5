#pragma once
// The limit under the pillars: poisons that fall past the cat go back to the pool here.
#include "game/Levels/BasePlayerController.h"

namespace game {

class Limit36Controller : public BasePlayerController {
 public:
  void CollisionBadLayer(const engine::Collision2D& collision) override;
};

}  // namespace game
