#pragma once
#include "engine/core/engine.h"

namespace game {

// "Level29", catch the cow: the meadow, the saucer with its beam, the cow and the controller.
void RegisterLevel29(engine::Engine& engine);

}  // namespace game
