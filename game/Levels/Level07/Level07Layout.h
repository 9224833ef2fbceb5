#pragma once
// Where things stand in "Destroy the car", in world units (the scene and the tests share it).
// The arm turns about a pivot on top of the crane's mast; raised to its upper stop the hammer
// hangs well above the car, and it comes down onto the car's roof over the last twelve degrees
// before the lower stop.
#include "engine/core/math.h"

namespace game::level07 {

inline constexpr float kGroundTop = -3.0f;
// The crane's picture: its wheels 2.52 below its centre, the pivot 2.2 above and 0.15 left.
inline constexpr engine::Vec3 kCrane{-4.45f, kGroundTop + 2.52f, 0};
inline constexpr engine::Vec3 kPivot{kCrane.x - 0.15f, kCrane.y + 2.2f, 0};
// The arm starts raised, at its upper stop.
inline constexpr float kStartAngle = 20;
// Along the arm, local to the pivot: the beam from the hub to the tip, the hammer under the tip.
inline constexpr engine::Vec3 kBeam{2.9f, 0, 0};
inline constexpr engine::Vec3 kHammer{6.4f, -0.55f, 0};
// The car stands on the ground under the lowered hammer; its roof ("top") sits on the body.
inline constexpr engine::Vec3 kCar{1.35f, kGroundTop + 0.78f, 0};
inline constexpr engine::Vec3 kCarTop{0, 0.53f, 0};
// The countdown, in the open sky right of the hammer's swing.
inline constexpr engine::Vec3 kCountdown{5.6f, 1.6f, 0};
inline constexpr float kCountdownFontSize = 170;
// The hint over the car's tail, clear of the hammer.
inline constexpr engine::Vec3 kHint{3.25f, -0.2f, 0};

}  // namespace game::level07
