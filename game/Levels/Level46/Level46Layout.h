#pragma once
// The arena of "Swallow the fish" in world units, shared by the scene and the tests. The
// penguin sits in the middle with its beak up; its reach is a narrow fan from its centre that
// turns with it, long enough to meet things falling by the edge of the widest screen.
namespace game::level46 {

// Things start this far below the top edge, never closer to the middle than kMiddleStrip nor
// closer to a side edge than kEdgeGap.
inline constexpr float kTopGap = 0.5f;
inline constexpr float kMiddleStrip = 1.5f;
inline constexpr float kEdgeGap = 1.6f;

// The fan of the mouth's reach: half its opening and its length from the penguin's centre.
// Pointing straight up it misses everything that falls outside the middle strip, even from
// the top of a 4:3 screen. It starts at the body's rim: what falls onto the penguin's back
// while the beak looks away is no meal.
inline constexpr float kReachHalfDegrees = 10;
inline constexpr float kReachLength = 10;
// The fan's picture is drawn at half size, its tip at the middle of its bottom edge.
inline constexpr float kReachScale = 2;

// The penguin's picture is held at this scale.
inline constexpr float kPenguinScale = 1.25f;
// The body things must reach to be swallowed: a circle round the penguin's middle, so that
// what the fan pulls in meets it at the beak.
inline constexpr float kBodyRadius = 0.75f;
// Where the beak is on the penguin (up its own axis): a swallowed thing shrinks into it.
inline constexpr float kBeakHeight = 1.0f;

// Falling things: their speed (also the speed of the pull) and their colliders.
inline constexpr float kItemSpeed = 2.8f;
inline constexpr float kFishRadius = 0.3f;
inline constexpr float kPoisonScale = 0.75f;
inline constexpr float kPoisonRadius = 0.34f;

// The sea's surface: what falls past the penguin sinks behind it.
inline constexpr float kSeaTop = -2.0f;

}  // namespace game::level46
