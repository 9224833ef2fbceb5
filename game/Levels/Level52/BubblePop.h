#pragma once
// The burst of a bubble: a ring of little droplets of its colour flying out of its edge and
// fading, gone in under half a second.
#include "engine/core/math.h"

namespace game {

void BubblePop(engine::Vec3 at, float radius, engine::Color color, int sortingOrder);

}  // namespace game
