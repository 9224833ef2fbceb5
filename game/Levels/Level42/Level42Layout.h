#pragma once
// Where things stand in "Swallow apples, avoid poisons" (world units; the camera shows at
// least 23.1 x 13 around the origin, so the highest lob stays on screen).
namespace game::level42 {

inline constexpr float kDesignWidth = 16.0f / 9.0f * 13.0f, kDesignHeight = 13;
inline constexpr float kGroundY = -5;
// The cat sits on the left; the origin of its object is its mouth, where the balls land.
inline constexpr float kCatX = -6.5f, kCatScale = 2;
// The mouth is 0.14 units below the middle of the 160 x 172 px picture (drawn at 100 px a unit).
inline constexpr float kCatHalfHeight = 0.86f * kCatScale, kMouthBelowCentre = 0.14f * kCatScale;
inline constexpr float kMouthY = kGroundY + kCatHalfHeight - kMouthBelowCentre;
inline constexpr float kMouthRadius = 0.35f;
// The dog throws from his cloud on the right.
inline constexpr float kDogX = 6.5f, kDogY = -2.2f, kDogScale = 1.3f;
inline constexpr float kBallScale = 0.9f, kBallRadius = 0.3f;

}  // namespace game::level42
