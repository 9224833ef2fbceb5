#include "game/Levels/Level20/Level20Road.h"

#include <algorithm>

namespace game::level20 {
namespace {

using engine::Vec2;

Outline Straight() { return {{{-0.2f, 0}, {-0.2f, 4}}, {{2.2f, 0}, {2.2f, 4}}, {{1, 0}, {1, 4}}}; }

// Up, six to the left along a band, up again; the outer corners are cut so the bends read as
// bends.
Outline HardLeft() {
  return {{{-0.2f, 0}, {-0.2f, 0.8f}, {-5.2f, 0.8f}, {-6.2f, 1.8f}, {-6.2f, 4}},
          {{2.2f, 0}, {2.2f, 2.2f}, {1.2f, 3.2f}, {-3.8f, 3.2f}, {-3.8f, 4}},
          {{1, 0}, {1, 2}, {-5, 2}, {-5, 4}}};
}

Outline DiagonalLeft() { return {{{-0.2f, 0}, {-2.2f, 4}}, {{2.2f, 0}, {0.2f, 4}}, {{1, 0}, {-1, 4}}}; }

// About the road's middle at the entry; the edges swap sides.
Outline Mirror(const Outline& o) {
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
  return {{-0.2f, 0}, {-0.2f, -1.6f}, {0.2f, -2}, {1.8f, -2}, {2.2f, -1.6f}, {2.2f, 0}};
}

float OutlineMinX(const Outline& o) {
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
