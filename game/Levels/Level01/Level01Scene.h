#pragma once
#include "engine/core/engine.h"

namespace game {

// The scene "Level01" and the templates it uses: the cat, its jump puff and the two platforms.
void RegisterLevel01(engine::Engine& engine);

inline constexpr const char* kLevel01CatTemplate = "Levels/Level01/Cat";
inline constexpr const char* kLevel01SmokeTemplate = "Levels/Level01/SmokeJump";

}  // namespace game
