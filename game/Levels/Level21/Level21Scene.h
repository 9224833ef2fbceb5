#pragma once
#include "engine/core/engine.h"

namespace game {

// The scene "Level21" and the UFO template it spawns from.
void RegisterLevel21(engine::Engine& engine);

// Template path of the UFO.
inline constexpr const char* kLevel21UfoTemplate = "Levels/Level21/Ufo";

}  // namespace game
