#pragma once
#include "engine/core/engine.h"

namespace game {

inline constexpr const char* kLevel42AppleTemplate = "Level42/Apple";
inline constexpr const char* kLevel42PoisonTemplate = "Level42/Poison";

// "Level42", swallow apples: a meadow under the day sky, the cat sitting on the left, the dog
// on his cloud on the right, and the apple and poison templates he throws.
void RegisterLevel42(engine::Engine& engine);

}  // namespace game
