#pragma once
#include "engine/core/engine.h"

namespace game {

inline constexpr const char* kLevel46FishTemplate = "Level46/Fish";
inline constexpr const char* kLevel46PoisonTemplate = "Level46/Poison";

// "Level46", swallow the fish: the polar sky and sea, the penguin on its ice floe with the
// fan of its mouth's reach, the row of fish icons, the limits, and the fish and poison
// templates.
void RegisterLevel46(engine::Engine& engine);

}  // namespace game
