#pragma once
#include "engine/core/engine.h"

namespace game {

inline constexpr const char* kLevel33PlatformTemplate = "Levels/Level33/Platform";

// "Level33", jump: the bouncing cat, the sliding cloud platforms (a pool) and the climbing camera.
void RegisterLevel33(engine::Engine& engine);

}  // namespace game
