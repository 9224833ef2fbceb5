#pragma once
#include "engine/core/engine.h"

namespace game {

// "Level47", avoid obstacles and get the stars: the sky, the ring with its spikes and first
// star, the ball and the row of counters.
void RegisterLevel47(engine::Engine& engine);

}  // namespace game
