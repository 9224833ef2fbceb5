#pragma once
// Where things stand in "Control the bamboo sticks", in world units (the scene and the tests
// share it). The view is the usual 10 units high; the pairs' gaps come at heights -5 to 5.
#include "engine/core/math.h"

namespace game::level05 {

// The bird starts left of the centre and flies at this speed; the view goes with it.
inline constexpr engine::Vec3 kBirdStart{-4.5f, 0, 0};
inline constexpr float kBirdSpeed = 4.2f;
// Its flaps: the impulse of 15 on this mass, against gravity at this scale, lifts it about
// 1.4 units above its height every 0.77 s.
inline constexpr float kBirdMass = 2;
inline constexpr float kBirdGravityScale = 2;
inline constexpr float kBirdRadius = 0.4f;
// The tilt hint stands over the bird, clear of the top edge.
inline constexpr float kHintY = 2.9f;
// The spawn cursor starts here, so that the first pair stands inside the view on every shape
// (from 4:3) when the game starts.
inline constexpr float kCursorStartX = -6;
// "GenerationPoint" rides this far right of the view's right edge.
inline constexpr float kGenerationAhead = 1.5f;
// The sticks: as wide as the pair's box, long enough to reach past the view's edges with the
// gap anywhere between its limits, and the gaps of each template.
inline constexpr float kStickWidth = 1.1f;
inline constexpr float kStickLength = 26;
inline constexpr float kGapEasy = 3.8f, kGapHard = 3.4f;
// Without a gyroscope the tilt sets a speed, which overshoots more easily: a little more room.
inline constexpr float kNoGyroExtraGap = 0.3f;
// The star's trigger: narrow, and nearly as tall as the narrowest gap.
inline constexpr engine::Vec2 kStarTrigger{0.6f, kGapHard - 0.4f};

}  // namespace game::level05
