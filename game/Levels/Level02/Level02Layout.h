#pragma once
// Where things stand in "Avoid enemy jets" (the scene and the tests share it). The camera keeps
// the cat's plane a little left of the middle; formations appear beyond the right edge of the
// widest screen and leave beyond the left one. The finish stands past the point where, flying
// level, the cat meets the sixth formation (about x = 28), and the star just beyond it.
namespace game::level02 {

inline constexpr float kPlaneSpeed = 4;
inline constexpr float kEnemySpeed = 4;
inline constexpr float kPlaneScale = 0.7f;
// The colliders, in the picture's own units (250 x 150): the fuselage and the pilot's head,
// not the wing tips or the propeller's blur.
inline constexpr float kPlaneColliderW = 1.9f, kPlaneColliderH = 0.8f;
inline constexpr float kEnemyColliderW = 1.9f, kEnemyColliderH = 0.9f;
inline constexpr float kCameraMargin = 4.5f;
inline constexpr int kCameraLerp = 8;
inline constexpr float kSpawnAhead = 12;   // from the camera
inline constexpr float kReleaseBehind = 14;  // from the camera
inline constexpr float kFinishX = 34;
inline constexpr float kStarX = 36.5f;
inline constexpr float kStarScale = 1.4f;

}  // namespace game::level02
