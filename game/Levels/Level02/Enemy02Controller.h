#pragma once
// An enemy plane of "Avoid enemy jets": turned around to face the cat, it flies straight along
// its nose. It is pooled: the limit behind the screen deactivates it, and the level hands it
// out again for a later formation.
#include "game/Levels/Level02/Player02Controller.h"

namespace game {

class Enemy02Controller : public Player02Controller {
 public:
  Enemy02Controller() { CanBeControlledByPlayer = false; }

  // It does not steer: no sensor reading, no nose turn.
  void SetupUpdate() override {}
  void CustomStart() override {}
  void CustomUpdate() override { FlyForward(); }
  void CollisionBadLayer(const engine::Collision2D& collision) override;
  void ColliderNPCLayer(engine::Collider2D&) override {}
  void ColliderGoalLayer(engine::Collider2D&) override {}
};

}  // namespace game
