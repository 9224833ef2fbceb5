#pragma once
#include "engine/core/engine.h"

namespace game {

// "Level43", get the stars: the yard inside its hedges, and the template of the cat with its
// line of dogs.
void RegisterLevel43(engine::Engine& engine);

inline constexpr const char* kLevel43SnakeTemplate = "Levels/Level43/Snake";

}  // namespace game
