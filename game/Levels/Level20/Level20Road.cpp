/*
 * Builds the edge and middle lines of the road pieces from a few shared measures. Left-hand shapes
 * are written out and right-hand ones are their mirror images, so a change to a left turn carries
 * over to the right one.
 */
#include "game/Levels/Level20/Level20Road.h"

#include <algorithm>

namespace game::level20 {
namespace {

using engine::Vec2;

// The edges stand at x = -0.4 and x = 2.4 where a piece begins.
constexpr float kLeft = kMiddle - kHalfWidth, kRight = kMiddle + kHalfWidth;
// The hard turns' band runs across the middle of their piece; its outer corners are cut.
constexpr float kBandMiddle = 2, kCut = 1;
// These must match the 6 and 2 that Offset() returns in PartDirections.h, or the next piece's
// edges would not meet this one's.
constexpr float kHardShift = 6, kDiagonalShift = 2;

Outline Straight() { return {{{kLeft, 0}, {kLeft, 4}}, {{kRight, 0}, {kRight, 4}}, {{kMiddle, 0}, {kMiddle, 4}}}; }

// Up, six to the left along a band, up again.
Outline HardLeft() {
  // The band runs from y = 0.6 to 3.4. The piece ends with its edges at -6.4 and -3.6, which is
  // the entry moved six to the left.
  const float bottom = kBandMiddle - kHalfWidth, top = kBandMiddle + kHalfWidth;
  return {{{kLeft, 0}, {kLeft, bottom}, {kLeft - kHardShift + kCut, bottom}, {kLeft - kHardShift, bottom + kCut},
           {kLeft - kHardShift, 4}},
          {{kRight, 0}, {kRight, top - kCut}, {kRight - kCut, top}, {kRight - kHardShift, top}, {kRight - kHardShift, 4}},
          {{kMiddle, 0}, {kMiddle, kBandMiddle}, {kMiddle - kHardShift, kBandMiddle}, {kMiddle - kHardShift, 4}}};
}

Outline DiagonalLeft() {
  return {{{kLeft, 0}, {kLeft - kDiagonalShift, 4}},
          {{kRight, 0}, {kRight - kDiagonalShift, 4}},
          {{kMiddle, 0}, {kMiddle - kDiagonalShift, 4}}};
}

// About the road's middle at the entry; the edges swap sides.
Outline Mirror(const Outline& o) {
  // A point at x goes to 2 - x, so the left edge at -0.4 lands on the right one at 2.4.
  auto flip = [](const std::vector<Vec2>& points) {
    std::vector<Vec2> out;
    for (Vec2 p : points) out.push_back({2 * kMiddle - p.x, p.y});
    return out;
  };
  return {flip(o.right), flip(o.left), flip(o.middle)};
}

}  // namespace

Outline OutlineOf(std::string_view kind) {
  if (kind == "MoveLeft") return HardLeft();
  if (kind == "MoveRight") return Mirror(HardLeft());
  if (kind == "MoveLeftDiagonal") return DiagonalLeft();
  if (kind == "MoveRightDiagonal") return Mirror(DiagonalLeft());
  return Straight();
}

std::vector<Vec2> StartEdge() {
  return {{kLeft, 0}, {kLeft, -1.6f}, {kLeft + 0.4f, -2}, {kRight - 0.4f, -2}, {kRight, -1.6f}, {kRight, 0}};
}

float OutlineMinX(const Outline& o) {
  // Seeded from the first left point, so the left edge must not be empty.
  float m = o.left.front().x;
  for (const auto* edge : {&o.left, &o.right})
    for (Vec2 p : *edge) m = std::min(m, p.x);
  return m;
}

float OutlineMaxX(const Outline& o) {
  float m = o.left.front().x;
  for (const auto* edge : {&o.left, &o.right})
    for (Vec2 p : *edge) m = std::max(m, p.x);
  return m;
}

}  // namespace game::level20
