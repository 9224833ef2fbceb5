#pragma once
// Where things stand in "Rocket!", shared by the scene, the controller and the tests.
namespace game::level39 {

// The corridor: its walls this far from its middle line, the rock drawn beyond them, and the
// band of collider along each wall's surface.
inline constexpr float kHalfGap = 3.9f;
inline constexpr float kRockDepth = 13;
inline constexpr float kWallBand = 1;
// The first bend starts at x 4.5 with the middle line at -0.5; the run-up is straight.
inline constexpr float kStartY = -0.5f;
inline constexpr float kRocketStartX = -10;
// Segments are built this far ahead of the rocket (5 minus the limit's start): past the right
// edge of a 21:9 screen with the camera's look-ahead.
inline constexpr float kLimitAhead = 0.5f;
inline constexpr float kStartCorridorFrom = -26;
// The camera: ahead of the rocket, a look-ahead up or down the corridor.
inline constexpr int kLerpValue = 6;
inline constexpr float kMarginX = 2;
inline constexpr float kMarginY = 6;
// Local to the camera: beyond the left edge of the widest screen.
inline constexpr float kLimitWallBehind = -14;

}  // namespace game::level39
