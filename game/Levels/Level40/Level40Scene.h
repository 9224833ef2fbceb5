#pragma once
#include "engine/core/engine.h"

namespace game {

// "Level40", release at the right time: the first basket, the ball over it, the basket
// template and the limit under the lowest basket.
void RegisterLevel40(engine::Engine& engine);

inline constexpr const char* kLevel40BasketTemplate = "Levels/Level40/Basket";

}  // namespace game
