#pragma once
#include "engine/core/engine.h"

namespace game {

// "Level31", hit the dogs: a back garden, the hammer on its stand and a dog on either side.
void RegisterLevel31(engine::Engine& engine);

}  // namespace game
