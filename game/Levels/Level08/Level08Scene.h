#pragma once
#include "engine/core/engine.h"

namespace game {

// "Level08", snake, get the stars: the lawn inside its hedges, and the templates of the snake's
// head and of a segment of its body.
void RegisterLevel08(engine::Engine& engine);

inline constexpr const char* kLevel08SnakeTemplate = "Levels/Level08/Snake";
inline constexpr const char* kLevel08TailTemplate = "Levels/Level08/Tail";

}  // namespace game
