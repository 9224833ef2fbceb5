#pragma once
#include "engine/core/engine.h"

namespace game {

// The scene "Level51" and the templates it lays: tunnel block, obstacle and star.
void RegisterLevel51(engine::Engine& engine);

inline constexpr const char* kLevel51BlockTemplate = "Levels/Level51/Block";
inline constexpr const char* kLevel51ObstacleTemplate = "Levels/Level51/Obstacle";
inline constexpr const char* kLevel51StarTemplate = "Levels/Level51/Star";

}  // namespace game
