#pragma once
// The goal of "Destroy the poisons": it comes the way the poisons do, and catching it, with
// the shield or with the cat itself, wins.
#include "game/Levels/Level45/Move45Controller.h"

namespace game {

class Goal45Controller : public Move45Controller {
 public:
  void ColliderObjectLayer(engine::Collider2D& /*shield*/) override { Catch(); }
  void ColliderPlayerLayer(engine::Collider2D& /*body*/) override { Catch(); }

  bool Caught() const { return _caught; }

 private:
  void Catch();
};

}  // namespace game
