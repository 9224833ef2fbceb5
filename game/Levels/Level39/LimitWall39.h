#pragma once
// Trails behind the camera and hands back what the rocket has left behind: wall segments to
// their pool, stars it missed.
#include "game/Levels/BasePlayerController.h"

namespace game {

class LimitWall39 : public BasePlayerController {
 public:
  void ColliderBadLayer(engine::Collider2D& other) override;
  void ColliderGoalLayer(engine::Collider2D& other) override;
};

}  // namespace game
