#pragma once
#include "engine/core/engine.h"

namespace game {

// Registers the templates mini-games share ("Options/menuButton", "Options/Pause",
// "Options/houseButton", "Options/playButton", "Prefabs/CanvasTransition", "Prefabs/explosion",
// "goal", "white").
void RegisterCommonPrefabs(engine::Engine& engine);

}  // namespace game
