#pragma once
// Where the meadow the four views look at lies. It is far from the screen camera, which shows
// only the timer bars and the menu button over the views.
#include "engine/core/math.h"

namespace game::level37 {

inline constexpr engine::Vec2 kMeadow{0, 50};
// Fruit are placed in this box, above the grass.
inline constexpr engine::Vec2 kLeftBottom{-3.6f, 49.5f};
inline constexpr engine::Vec2 kRightTop{3.5f, 52.3f};
inline constexpr float kGroundTop = 48.4f;
// What every view shows at least, whatever the screen's shape: the fruit box with room for the
// largest fruit, the grass they land on, and a strip of sky at the top and on the right that no
// fruit reaches. The menu button and the timer bars lie over those strips in the views under
// them, so they never hide a fruit in one view that the other views show.
inline constexpr engine::Vec2 kViewCentre{0.7f, 50.55f};
inline constexpr engine::Vec2 kViewDesign{10.0f, 5.6f};
// The centre of the meadow picture (1600 x 1000 px): more sky above the views' design area, for
// the taller views of squarer screens.
inline constexpr engine::Vec2 kMeadowCentre{0.7f, 51.55f};
// A thin dark line between the views (a fraction of the screen).
inline constexpr float kGap = 0.006f;

}  // namespace game::level37
