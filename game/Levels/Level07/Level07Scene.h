#pragma once
#include "engine/core/engine.h"

namespace game {

// "Level07", destroy the car: the crane with its wrecking arm, the car, the countdown and the hint.
void RegisterLevel07(engine::Engine& engine);

}  // namespace game
