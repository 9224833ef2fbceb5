#pragma once
// Where things stand in "Tilt the platform", in world units (the scene and the tests share it).
// The platforms are 5 x 1 with their surface 0.5 above their centre; each platform's far end
// reaches 0.9 over the next one's near end, 2 units higher, so the runner waiting at the far
// end is caught by the next platform's entry trigger once the platforms lean about 10 degrees
// to the right.
#include "engine/core/math.h"

namespace game::level32 {

inline constexpr engine::Vec3 kPlatforms[] = {{-4.1f, 2.0f, 0}, {0, 0, 0}, {4.1f, -2.0f, 0}};
inline constexpr float kPlatformHalfLength = 2.5f;
// Local x of the marker the runner walks past by `offset` (0.4): it waits 0.4 from the end.
inline constexpr float kEndMarkerX = 1.7f;
// The entry trigger of the second and third platforms (local): a zone over their surface,
// below the platform above, so that a runner lowered or slipping onto them is caught. It starts
// 0.4 in from the near end: a runner it catches always lands with its feet on the surface.
inline constexpr engine::Vec3 kEntryCentre{0.2f, 1.15f, 0};
inline constexpr engine::Vec2 kEntrySize{4.6f, 1.3f};
// The first platform's own trigger: a thin zone on its surface.
inline constexpr engine::Vec2 kLandingSize{5.0f, 0.3f};
inline constexpr engine::Vec2 kLandingOffset{0, 0.65f};
// The goal star, local to the last platform: the runner's centre passes it.
inline constexpr engine::Vec3 kGoal{1.8f, 0.95f, 0};
// The runner drops in from just above the top edge, over the first platform's near half.
inline constexpr engine::Vec3 kRunnerStart{-5.7f, 5.8f, 0};
inline constexpr float kCatScale = 0.55f;
// Its feet: a box whose bottom is the picture's bottom edge.
inline constexpr engine::Vec2 kFootSize{0.6f, 0.6f};
inline constexpr engine::Vec2 kFootOffset{0.08f, -0.129f};

}  // namespace game::level32
