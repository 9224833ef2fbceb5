#pragma once
// A poison of "Destroy the poisons", a copy from the level's pool. The shield smashes it (a
// point, and back to the pool once faded); reaching the cat loses the game.
#include "game/Levels/Level45/Move45Controller.h"

namespace game {

class Enemy45Controller : public Move45Controller {
 public:
  void ColliderObjectLayer(engine::Collider2D& shield) override;
  void ColliderPlayerLayer(engine::Collider2D& body) override;

  // Smashed by the shield and fading (until it is back in the pool).
  bool Smashed() const { return _caught && _smashed; }

 private:
  bool _smashed = false;
};

}  // namespace game
