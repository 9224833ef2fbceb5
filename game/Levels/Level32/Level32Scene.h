#pragma once
#include "engine/core/engine.h"

namespace game {

// "Level32", tilt the platform: three tilting platforms, the runner, the goal and the hint.
void RegisterLevel32(engine::Engine& engine);

}  // namespace game
