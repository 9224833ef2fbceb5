#pragma once
#include "engine/core/engine.h"

namespace game {

// The scene "Level48" and the elephant template it spawns from.
void RegisterLevel48(engine::Engine& engine);

// Template path of the elephant.
inline constexpr const char* kLevel48ElephantTemplate = "Levels/Level48/Elephant";

}  // namespace game
