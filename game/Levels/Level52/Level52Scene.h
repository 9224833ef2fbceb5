#pragma once
#include "engine/core/engine.h"

namespace game {

// The scene "Level52" and the bubble template its pool copies.
void RegisterLevel52(engine::Engine& engine);

// Template path of the bubble.
inline constexpr const char* kLevel52BubbleTemplate = "Levels/Level52/Bubble";

}  // namespace game
