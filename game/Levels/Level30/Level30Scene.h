#pragma once
#include "engine/core/engine.h"

namespace game {

// "Level30", avoid poisons: the road pieces, the finish road and the poison templates, the car,
// the camera that follows it and the two recycling strips riding under the screen.
void RegisterLevel30(engine::Engine& engine);

}  // namespace game
