#pragma once
#include "engine/core/engine.h"

namespace game {

// The main menu, settings and credits, the help and tutorial scenes, the opening cut scenes
// and the ending.
void RegisterMenuScenes(engine::Engine& engine);

void BuildMenuScene();

}  // namespace game
