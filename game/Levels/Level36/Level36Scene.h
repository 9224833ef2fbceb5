#pragma once
#include "engine/core/engine.h"

namespace game {

// The scene "Level36" and the poison template it pools.
void RegisterLevel36(engine::Engine& engine);

inline constexpr const char* kLevel36PoisonTemplate = "Levels/Level36/Poison";

}  // namespace game
