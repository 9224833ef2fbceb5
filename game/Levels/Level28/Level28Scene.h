#pragma once
#include "engine/core/engine.h"

namespace game {

// "Level28", avoid dogs, get the stars: the moon under a night sky, the cat, the dogs, and the
// star template the ring of stars is pooled from.
void RegisterLevel28(engine::Engine& engine);

inline constexpr const char* kLevel28StarTemplate = "Levels/Level28/Star";

}  // namespace game
