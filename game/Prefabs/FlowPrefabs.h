#pragma once
#include "engine/core/engine.h"

namespace game {

// Templates of the game flow: "Prefabs/description" (the panel of both scene transitions).
void RegisterFlowPrefabs(engine::Engine& engine);

}  // namespace game
