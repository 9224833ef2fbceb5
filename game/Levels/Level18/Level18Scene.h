#pragma once
#include "engine/core/engine.h"

namespace game {

// "Level18", remember the animals: the card table, the two timer bars, the frame the view keeps
// on the grid, and the six card templates "Level18/dice1" to "Level18/dice6".
void RegisterLevel18(engine::Engine& engine);

}  // namespace game
