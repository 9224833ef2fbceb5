#pragma once
#include "engine/core/engine.h"

namespace game {

// The scene "Level03" and the templates only it uses.
void RegisterLevel03(engine::Engine& engine);

inline constexpr const char* kLevel03PlatformTemplate = "Levels/Level03/Platform";
inline constexpr const char* kLevel03CatTemplate = "Levels/Level03/Cat";
inline constexpr const char* kLevel03SmokeTemplate = "Levels/Level03/Smoke";

}  // namespace game
