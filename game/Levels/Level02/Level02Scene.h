#pragma once
#include "engine/core/engine.h"

namespace game {

// "Level02", avoid enemy jets: the sky the camera flies through, the clouds and hills along
// the route, the finish and its star, the limits, and the two plane templates.
void RegisterLevel02(engine::Engine& engine);

inline constexpr const char* kLevel02PlayerTemplate = "Levels/Level02/Player";
inline constexpr const char* kLevel02EnemyTemplate = "Levels/Level02/Enemy";

}  // namespace game
