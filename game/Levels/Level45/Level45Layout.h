#pragma once
// The round arena of "Destroy the poisons" in world units, shared by the scene and the tests.
// The view is fitted to a square that holds the circle the poisons start on, so they appear
// whole on every screen shape; the shield's band turns about the centre just outside the cat.
#include "engine/core/math.h"

namespace game::level45 {

inline constexpr float kSpawnDistance = 7;
// The square that stays visible on every shape: the spawn circle and a poison's half height.
inline constexpr float kViewSize = 16;
// The island the cat sits on, a little wider than the spawn circle.
inline constexpr float kIslandRadius = 7.6f;

// The shield: a band round the cat, centred on the character's local +y (straight up before
// the first turn). The picture's middle line is at 1.9 units and it is 0.4 thick; the scene
// holds it at kShieldScale.
inline constexpr float kShieldDrawnRadius = 1.9f;
inline constexpr float kShieldDrawnThickness = 0.4f;
inline constexpr float kShieldScale = 1.25f;
inline constexpr float kShieldRadius = kShieldDrawnRadius * kShieldScale;
inline constexpr float kShieldThickness = kShieldDrawnThickness * kShieldScale;
inline constexpr float kShieldSpanDegrees = 110;

// The cat, and its body as the poisons meet it.
inline constexpr float kCatScale = 1.25f;
inline constexpr float kBodyRadius = 0.95f;

inline constexpr float kPoisonScale = 1.3f;
inline constexpr float kPoisonRadius = 0.45f;  // its collider, in the world
inline constexpr float kGoalScale = 1.5f;

}  // namespace game::level45
