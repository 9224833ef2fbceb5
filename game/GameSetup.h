#pragma once
#include "engine/core/engine.h"

namespace game {

// Everything the game registers with the engine before its first scene: project settings,
// scenes by name, templates by resource path, services.
void SetUpGame(engine::Engine& engine);
// The scene the game opens on.
const char* FirstScene(const engine::Engine& engine);

}  // namespace game
