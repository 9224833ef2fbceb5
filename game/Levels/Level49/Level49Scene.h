#pragma once
#include "engine/core/engine.h"

namespace game {

// The scene "Level49" and the star template it sends.
void RegisterLevel49(engine::Engine& engine);

inline constexpr const char* kLevel49StarTemplate = "Levels/Level49/Star";

}  // namespace game
