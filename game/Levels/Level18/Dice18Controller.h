#pragma once
// A card of "Remember the animals": its tag names the animal it holds, its first child is the
// cover. The level controller turns the covers; the card itself does nothing.
#include "game/Levels/BasePlayerController.h"

namespace game {

class Dice18Controller : public BasePlayerController {};

}  // namespace game
