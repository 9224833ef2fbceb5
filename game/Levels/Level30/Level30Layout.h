#pragma once
// Where things stand in "Avoid poisons", in world units (the scene, the controller and the tests
// share it). The road runs up the screen; the camera follows the car and keeps it low on the
// screen so that the rows of poisons show up well ahead of it.
#include "engine/core/math.h"

namespace game::level30 {

// The road: four lanes of 4 units (their centres are the controller's lane positions), a
// barrier along each side.
inline constexpr float kRoadHalfWidth = 8;
inline constexpr float kBarrierWidth = 0.5f;
inline constexpr float kBarrierX = kRoadHalfWidth + kBarrierWidth / 2;
inline constexpr float kPieceLength = 4;  // a road piece, as the controller steps them

// The car starts in the middle of the road, near the bottom of the first piece.
inline constexpr engine::Vec3 kCarStart{0, -5, 0};
inline constexpr engine::Vec2 kCarCollider{1.0f, 1.75f};
// The camera sits this far ahead of the car.
inline constexpr float kCameraAhead = 3;
inline constexpr int kCameraLerp = 8;
// The turn hint's arrow, ahead of the car's nose at the start.
inline constexpr float kHintAhead = 1.7f;
inline constexpr float kHintScale = 0.7f;

// Riding with the camera, under the bottom edge of the tallest screen (4:3 shows 6.67 units
// below the camera): the strip that gives poisons back, then the one road pieces enter once
// they are wholly out of sight.
inline constexpr float kPoisonLimitY = -9;
inline constexpr float kRoadLimitY = -12;
inline constexpr float kLimitHalfWidth = 7;

// A poison blocks its lane: the spill a bottle has made, a little inside its outline. Two
// spills in neighbouring lanes leave less room between them than the car is wide.
inline constexpr engine::Vec2 kPoisonCollider{3.2f, 1.0f};
inline constexpr float kPoisonBottleY = 0.35f;
// The finish line across the finish road, and how deep its trigger is: with the car's length
// far more than the car moves on the longest frame, so the car is always seen inside it before
// it leaves.
inline constexpr float kFinishLineY = 0;
inline constexpr float kFinishLineDepth = 0.6f;
// Road pieces' worth of road the finish road carries on past its line, and its flags' size.
inline constexpr int kFinishRunOut = 3;
inline constexpr float kFlagScale = 0.6f;

}  // namespace game::level30
