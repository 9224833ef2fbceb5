#pragma once
// Above the screen in "Remain visible": a platform that has scrolled up into it is switched
// off, which gives it back to the pool for a new place below.
#include "game/Levels/BasePlayerController.h"

namespace game {

class LimitTopGround03Controller : public BasePlayerController {
 public:
  void CollisionGroundLayer(const engine::Collision2D& collision) override;
  int Recycled() const { return _recycled; }

 private:
  int _recycled = 0;
};

}  // namespace game
