#pragma once
#include "engine/core/engine.h"

namespace game {

// "Level20", roll on the road: the meadow, the start of the road, the camera that follows the
// ball, and the templates of the road pieces, the finish and the ball.
void RegisterLevel20(engine::Engine& engine);

}  // namespace game
