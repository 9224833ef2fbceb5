#pragma once
// The ring of "Avoid the shrinking rings" as drawn, in the ring sprite's own units (the scene
// and the tests share it). The template holds the sprite at a fifth of its size, so a ring of
// scale s has a radius of s: the first ring starts just over the cat's circle and sweeps over
// it at once, its gap (turned by its 240 degrees to the top) right where the cat stands; the
// next ones reach the cat every 1.7 seconds or so. Each ring is at 0.6 of its drawn size as
// it passes the cat.
#include "engine/core/math.h"

namespace game::level12 {

inline constexpr float kTemplateScale = 0.2f;
inline constexpr float kRingRadius = 5;   // the band's middle line
inline constexpr float kRingInner = 4.77f;  // the band's inner edge, outline included
inline constexpr float kSpriteHalfWidth = 5.4f;
inline constexpr float kGapDegrees = 60;
inline constexpr float kGapCentreDegrees = 210;  // in the sprite, counter-clockwise from +x
inline constexpr float kEdgeStepDegrees = 10;
// The star sits in the gap, upright, about 0.75 across when its ring reaches the cat.
inline constexpr float kStarScale = 1.4f;
inline constexpr float kCatScale = 0.6f;
inline constexpr float kCatRadius = 0.3f;  // its collider, in the world

}  // namespace game::level12
