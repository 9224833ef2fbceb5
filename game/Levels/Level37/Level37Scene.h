#pragma once
#include "engine/core/engine.h"

namespace game {

// "Level37", spot the difference: four views of one meadow of fruit, the timer bars in the
// screen's corners and the controller.
void RegisterLevel37(engine::Engine& engine);

}  // namespace game
