#pragma once
#include "engine/core/engine.h"

namespace game {

// "Level12", avoid the shrinking rings: the night sky, the little planet, the cat, the ring
// template and the controller.
void RegisterLevel12(engine::Engine& engine);

}  // namespace game
