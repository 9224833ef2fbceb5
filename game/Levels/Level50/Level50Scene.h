#pragma once
#include "engine/core/engine.h"

namespace game {

// The scene "Level50" and the UFO, fish and poison templates it makes.
void RegisterLevel50(engine::Engine& engine);

inline constexpr const char* kLevel50UfoTemplate = "Levels/Level50/Ufo";
inline constexpr const char* kLevel50FishTemplate = "Levels/Level50/Fish";
inline constexpr const char* kLevel50PoisonTemplate = "Levels/Level50/Poison";

}  // namespace game
