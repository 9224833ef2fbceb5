#pragma once
#include "engine/core/engine.h"

namespace game {

// The scene "Level35".
void RegisterLevel35(engine::Engine& engine);

}  // namespace game
