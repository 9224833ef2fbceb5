#pragma once
// The limits of "Avoid enemy jets". Behind the screen, LimitEnemyController takes every enemy
// plane that reaches it out of play (back to the pool); LimitGoalController marks the finish.
#include "game/Levels/BasePlayerController.h"

namespace game {

class LimitEnemyController : public BasePlayerController {
 public:
  void CollisionBadLayer(const engine::Collision2D& collision) override;
  void ColliderBadLayer(engine::Collider2D& coll) override;
  int Released() const { return _released; }

 private:
  int _released = 0;
};

class LimitGoalController : public BasePlayerController {};

}  // namespace game
