#pragma once
// A poison of "Swallow the fish": swallowed, it loses the game.
#include "game/Levels/Level46/Move46Controller.h"

namespace game {

class Poison46Controller : public Move46Controller {
 protected:
  void Swallowed() override;
};

}  // namespace game
