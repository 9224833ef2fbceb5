#pragma once
// The road of "Roll on the road" as drawn and as the ball meets it, in a piece's own units:
// every piece is 4 long, its origin one unit left of the road's middle where it begins (so the
// ball, made at (1, 0), starts in the middle of the first one), and the road 2.8 wide. The
// edges run from the piece's bottom to its top; the pieces after a turn are shifted by its
// offset, so each piece's edges begin where the last one's ended. The art in
// assets/Levels/Level20 is drawn from these outlines.
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace game::level20 {

inline constexpr float kPieceLength = 4;
inline constexpr float kMiddle = 1;
inline constexpr float kHalfWidth = 1.4f;
inline constexpr float kBallRadius = 0.35f;
// The art's side margin beyond the outermost edge.
inline constexpr float kArtMargin = 0.12f;
// The finish's art reaches further for the flags beside the road.
inline constexpr float kFlagsMargin = 0.75f;
// The finish line across the finish piece: the ball reaching it wins.
inline constexpr float kFinishLine = 1.8f;

struct Outline {
  std::vector<engine::Vec2> left, right;  // the two edges, bottom to top
  std::vector<engine::Vec2> middle;       // the road's middle line, bottom to top
};

// The outline of a piece by its behaviour's name ("MoveLeft", ...; "Finish" is straight);
// an unknown name gets the straight one.
Outline OutlineOf(std::string_view kind);

// The start, below the first piece: a short straight closed at the bottom (one edge, left top
// round to right top).
std::vector<engine::Vec2> StartEdge();

// The outline's horizontal extent in the piece's units, edges only.
float OutlineMinX(const Outline& o);
float OutlineMaxX(const Outline& o);

}  // namespace game::level20
