#pragma once
// Where "Do not get crushed" stands: shared by the scene, the controller and the tests.
#include "engine/core/math.h"

namespace game::level36 {

inline constexpr int kCount = 15;
inline constexpr int kStart = 7;
inline constexpr float kPitch = 1.0f;
// The view is lifted and taller than usual, so the crusher shows while it hangs at 4 over the
// highest pillars and the buttons have room under the row.
inline constexpr float kViewCentreY = 1.5f;
inline constexpr engine::Vec2 kDesign{16.2f, 12.0f};
inline constexpr float kLimitY = -8;
// The buttons' centres from the bottom corners of the screen.
inline constexpr float kButtonInset = 1.35f;

inline constexpr float X(int i) { return (static_cast<float>(i) - (kCount - 1) / 2.0f) * kPitch; }

}  // namespace game::level36
