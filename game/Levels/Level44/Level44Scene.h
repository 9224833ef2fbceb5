#pragma once
#include "engine/core/engine.h"

namespace game {

inline constexpr const char* kLevel44AlienTemplate = "Level44/Alien";

// "Level44", avoid the alien dogs: the night sky, the little planet in the middle, the cat on
// its hover platform, the limits round the screen and the alien dog template.
void RegisterLevel44(engine::Engine& engine);

}  // namespace game
