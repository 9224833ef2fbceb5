#pragma once
// Where things stand in "Tilt the platforms", in world units (the scene and the tests share
// it). The ball drops onto the middle of the main platform; tilted, the main platform hands it
// to the side platform below on that side, which rolls it off its outer end into the basket
// under it.
#include "engine/core/math.h"

namespace game::level27 {

inline constexpr engine::Vec3 kMainPlatform{0, 1.5f, 0};
inline constexpr engine::Vec3 kLeftPlatform{-4.6f, -1.3f, 0};
inline constexpr engine::Vec3 kRightPlatform{4.6f, -1.3f, 0};
inline constexpr float kMainHalfLength = 2.5f, kSideHalfLength = 1.8f;
inline constexpr float kPlatformHalfThickness = 0.3f;
// The baskets: an open box whose floor is the goal; the walls stand on the floor's ends.
inline constexpr engine::Vec3 kLeftBasket{-7.3f, -3.45f, 0};
inline constexpr engine::Vec3 kRightBasket{7.3f, -3.45f, 0};
inline constexpr float kBasketInnerHalfWidth = 0.95f, kBasketHeight = 1.2f, kWallThickness = 0.16f;
// The board behind each basket's outer wall (from its top, local to the basket) stops a ball
// that comes off the side platform fast, so that it drops in.
inline constexpr float kBackboardHeight = 2.8f, kBackboardThickness = 0.36f;
// The goal star floats over an open basket.
inline constexpr engine::Vec3 kStarOverBasket{0, 1.55f, 0};
// The ball: its picture at scale 1, and the scale it grows to.
inline constexpr float kBallPictureRadius = 0.9f, kBallScale = 0.35f;
// How far below the screen's bottom edge a falling ball is lost.
inline constexpr float kLimitBelowBottom = 1.5f;

}  // namespace game::level27
