#pragma once
#include "engine/core/engine.h"

namespace game {

// Registers the templates shared by every mini-game ("Options/menuButton", "Options/Pause",
// "Options/houseButton", "Options/playButton", "Prefabs/CanvasTransition", "Prefabs/explosion",
// "white").
void RegisterCommonPrefabs(engine::Engine& engine);

}  // namespace game
