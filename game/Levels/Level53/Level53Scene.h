#pragma once
#include "engine/core/engine.h"

namespace game {

// "Level53", memorize: the lawn, the bar with the eyes over the walking area, the black cover,
// the three question pictures, the number buttons and the animal templates
// "Levels/Level53/Cat", "Dog" and "Elephant".
void RegisterLevel53(engine::Engine& engine);

}  // namespace game
