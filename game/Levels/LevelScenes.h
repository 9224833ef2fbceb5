#pragma once
#include "engine/core/engine.h"

namespace game {

// Registers every mini-game scene that exists, under its level name ("Level16", ...).
void RegisterLevelScenes(engine::Engine& engine);

}  // namespace game
