#pragma once
#include "engine/core/engine.h"

namespace game {

// "Level16", the shell game: a fairground counter, the cup template and the controller.
void RegisterLevel16(engine::Engine& engine);

}  // namespace game
