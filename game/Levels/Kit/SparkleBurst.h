#pragma once
// A ring of gold sparkles flying out of a point and fading: the small celebration of a catch.
#include "engine/core/math.h"

namespace game {

// `count` sparkles from `at`, `reach` units out, drawn at `sortingOrder` of the default layer.
void SparkleBurst(engine::Vec3 at, int sortingOrder, int count = 8, float reach = 1.4f,
                  engine::Color color = engine::Color::Hex(0xFFC83D));

}  // namespace game
