#pragma once
#include "engine/core/engine.h"

namespace game {

// "Level27", tilt the platforms: three platforms, two baskets, the ball template and the limit.
void RegisterLevel27(engine::Engine& engine);

inline constexpr const char* kLevel27BallTemplate = "Levels/Level27/Ball";

}  // namespace game
