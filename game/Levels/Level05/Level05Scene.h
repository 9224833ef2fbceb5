#pragma once
#include "engine/core/engine.h"

namespace game {

// "Level05", control the bamboo sticks: the bird, the view that follows it, and the four stick
// pairs the controller sets out.
void RegisterLevel05(engine::Engine& engine);

}  // namespace game
