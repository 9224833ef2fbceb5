#pragma once
#include "engine/core/engine.h"

namespace game {

// The scene "Level41" and the barrel and bird templates it spawns from.
void RegisterLevel41(engine::Engine& engine);

// Template paths.
inline constexpr const char* kLevel41BarrelTemplate = "Levels/Level41/Barrel";
inline constexpr const char* kLevel41ObstacleTemplate = "Levels/Level41/Obstacle";

}  // namespace game
