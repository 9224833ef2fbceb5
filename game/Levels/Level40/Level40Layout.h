#pragma once
// Where things stand in "Release at the right time", in world units (the scene and the tests
// share it). A basket's origin is the middle of its floor.
#include "engine/core/math.h"

namespace game::level40 {

inline constexpr engine::Vec3 kFirstBasket{0, 1.2f, 0};
// The ball starts over the first basket and drops into it.
inline constexpr float kBallStartAbove = 2.2f;
inline constexpr float kBallRadius = 0.38f;
// Heavier than the world's gravity: a release is a quick drop, not a float.
inline constexpr float kBallGravityScale = 2;
inline constexpr float kBasketInnerHalfWidth = 1.3f, kWallHeight = 1.0f, kWallThickness = 0.18f;
// The goal lies on the floor, where a ball that has landed rests.
inline constexpr float kGoalY = 0.45f, kGoalHalfHeight = 0.25f;
inline constexpr engine::Vec3 kStarOverBasket{0, 1.75f, 0};
// Each new basket is this far below the one the ball has just reached.
inline constexpr float kBasketSpacing = 5;
// The limit follows the lowest basket, this far under it.
inline constexpr float kLimitBelowTarget = 3;
// What a basket's speed starts from before its first speed change.
inline constexpr float kStartMoveSpeed = 2;

}  // namespace game::level40
