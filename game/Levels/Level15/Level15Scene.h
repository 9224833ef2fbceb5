#pragma once
#include "engine/core/engine.h"

namespace game {

// "Level15", the hurdle race, and the hurdle and finish templates it places.
void RegisterLevel15(engine::Engine& engine);

inline constexpr const char* kLevel15HurdleTemplate = "Levels/Level15/Hurdle";
inline constexpr const char* kLevel15FinishTemplate = "Levels/Level15/Finish";

}  // namespace game
