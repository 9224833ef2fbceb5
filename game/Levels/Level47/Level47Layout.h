#pragma once
// The ring of "Avoid obstacles, get the stars" in world units, shared by the scene and the tests.
// Stars come at most 5 from the centre, so the rim is far enough out that a star never touches
// a spike, nor the ball where it bounces.
#include "engine/core/math.h"

namespace game::level47 {

// The floor picture is drawn at half size and held at 2: 12.6 units across, so the rim's
// collider (half its width less 0.05) is a circle of 6.25.
inline constexpr float kArtScale = 2;
inline constexpr float kFloorWidth = 12.6f;
inline constexpr float kRimRadius = kFloorWidth / 2 - 0.05f;
// The band drawn outside the rim reaches 6.75; the square kept on every screen holds it whole.
inline constexpr float kViewSize = 15;

// Spike slots round the rim, 7.5 degrees apart; each stands on the rim with its tip to the centre.
inline constexpr int kSpikeSlots = 48;
inline constexpr float kSpikeHeight = 0.64f;
inline constexpr float kSpikeCentre = kRimRadius - kSpikeHeight / 2 + 0.02f;

inline constexpr float kBallScale = 0.9f;    // of the 0.76-unit ball picture
inline constexpr float kBallRadius = 0.34f;  // its collider, in the world
inline constexpr float kBallSpeed = 5;

// The first star, part of the scene: straight up, so the player turns the ring at once.
inline constexpr float kFirstStarDistance = 3;
inline constexpr int kStarsToWin = 4;

// Slot of a spike at world angle `degrees` with the ring at 0.
inline constexpr float SlotDegrees(int slot) { return 360.0f * static_cast<float>(slot) / kSpikeSlots; }

}  // namespace game::level47
