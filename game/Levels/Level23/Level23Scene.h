#pragma once
#include "engine/core/engine.h"

namespace game {

// "Level23", eliminate the enemies: the night sky, the planet with its cannon, the controller,
// and the alien and shot templates.
void RegisterLevel23(engine::Engine& engine);

}  // namespace game
