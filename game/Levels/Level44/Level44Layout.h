#pragma once
// "Avoid the alien dogs" in world units, shared by the scene, the controller and the tests.
// The cat's platform orbits the middle of the screen at kOrbitRadius; the limits that take the
// dogs away stand just outside the visible edges.
#include "engine/core/math.h"

namespace game::level44 {

inline constexpr float kOrbitRadius = 3.1f;
// The platform starts at the bottom of its orbit, the cat standing on it.
inline constexpr engine::Vec3 kPlatformStart{0, -kOrbitRadius, 0};
inline constexpr float kCatScale = 0.6f;
inline constexpr float kCatAbovePlatform = 0.62f;
inline constexpr float kCatRadius = 0.4f;  // its collider, in the world
// The dogs' picture is drawn at two and a half times its size: they grow in to half of it.
inline constexpr float kDogScale = 0.5f;
inline constexpr engine::Vec2 kDogBody{2.35f, 1.1f};  // its collider, in the picture's units
// Distance of a limit's inner edge beyond the visible edge, and its thickness.
inline constexpr float kLimitGap = 0.9f;
inline constexpr float kLimitThickness = 1;
// Degrees a second of orbit for each step of turning (a phone turned at 1 rad/s is 10 steps:
// the cat then goes round a little faster than the phone turns).
inline constexpr float kMoveSpeed = 8;
// Degrees a second of orbit while a steering key is held, on either kind of device.
inline constexpr float kKeySpeed = 130;

}  // namespace game::level44
