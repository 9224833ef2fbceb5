#pragma once
#include "engine/core/engine.h"

namespace game {

inline constexpr const char* kLevel45PoisonTemplate = "Level45/Poison";
inline constexpr const char* kLevel45GoalTemplate = "Level45/Goal";

// "Level45", destroy the poisons: the sky, the round island, the cat with its shield, and the
// poison and goal templates.
void RegisterLevel45(engine::Engine& engine);

}  // namespace game
