// The random draws of "Snake, get the stars" over many seeds: the stars of each variant, the
// length of the long snake, the edge the snake enters from (the top only where the variant
// allows it) and where it enters, and where the stars lie, on three screen shapes.
#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "level08_fixture.h"

using namespace l08;

namespace {

struct Variant {
  const char* method;
  std::set<int> stars;
  int shortest, longest;  // of the snake's body at the start
  bool top;               // may enter from the top
};
const Variant kVariants[] = {
    {"RandomShootEasy", {1}, 200, 200, false},
    {"RandomMedium", {2}, 200, 200, false},
    {"RandomHard1", {3, 4}, 250, 250, true},
    {"RandomHard2", {3}, 300, 499, true},
};

struct Shape {
  int w, h, seeds;
};
// The counts are the same on every shape; the other shapes check the places.
const Shape kShapes[] = {{1280, 720, 100}, {1024, 768, 40}, {2400, 1080, 40}};

TEST(Level08Draws, CountsEdgesAndPlacesStayInTheirRanges) {
  for (const Variant& v : kVariants) {
    for (const Shape& shape : kShapes) {
      const int kSeeds = shape.seeds;
      SCOPED_TRACE(std::string(v.method) + " on " + std::to_string(shape.w) + "x" + std::to_string(shape.h));
      Game g(v.method, 1, true, WorldRunContext{}, shape.w, shape.h);
      std::set<int> stars, lengths;
      std::array<int, 4> edges{};
      int lowest = 1 << 30, highest = 0;
      for (int seed = 1; seed <= kSeeds; ++seed) {
        g.h.Restart(v.method, static_cast<uint64_t>(seed));
        auto* level = g.h.ControllerAs<Level08Controller>();
        ASSERT_NE(level, nullptr);
        if (!level->Head()) g.h.Step();
        ASSERT_NE(level->Head(), nullptr);
        const int length = level->SnakeTailCount;
        lengths.insert(length);
        lowest = std::min(lowest, length), highest = std::max(highest, length);
        // A star that lies where the snake comes in is eaten in its first step.
        const int eaten = static_cast<int>(level->Head()->tail.size()) - (length + 3);
        EXPECT_GE(eaten, 0);
        EXPECT_LE(eaten, 1);
        const std::vector<SceneObject*> placed = Stars();
        stars.insert(static_cast<int>(placed.size()) + eaten);
        EXPECT_EQ(static_cast<int>(placed.size()), level->fruitsNumber);

        const float left = level->GetBorderLeft()->transform().Position().x + 1;
        const float right = level->GetBorderRight()->transform().Position().x - 1;
        const float bottom = level->GetBorderBottom()->transform().Position().y + 1;
        const float top = level->GetBorderTop()->transform().Position().y - 1;
        constexpr float e = 1e-4f;
        for (SceneObject* s : placed) {
          const Vec3 p = s->transform().Position();
          EXPECT_TRUE(p.x >= left - e && p.x <= right + e && p.y >= bottom - e && p.y <= top + e)
              << "a star at " << p.x << ", " << p.y;
        }
        // The stack the snake starts on marks where it came in.
        const Vec3 in = level->Head()->tail.back()->transform().Position();
        const int edge = level->SpawnEdge();
        ASSERT_GE(edge, 0);
        ASSERT_LE(edge, 3);
        ++edges[static_cast<size_t>(edge)];
        const bool across = edge == 0 || edge == 2;
        const float fixed = across ? in.x : in.y;
        const float wanted = edge == 0 ? left : edge == 2 ? right : edge == 1 ? bottom : top;
        EXPECT_NEAR(fixed, wanted, e) << "edge " << edge;
        const float along = across ? in.y : in.x;
        EXPECT_GE(along, (across ? bottom : left) - e);
        EXPECT_LE(along, (across ? top : right) + e);
      }
      // The hedges stand on the visible edges of this shape: their wall starts 0.3 inside each.
      auto* level = g.h.ControllerAs<Level08Controller>();
      const unsigned limitation = 1u << engine::Layers::NameToLayer("Limitation");
      const float x = level->GetBorderRight()->transform().Position().x;
      const float y = level->GetBorderTop()->transform().Position().y;
      for (Vec2 inward : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        const Vec2 edge{-inward.x * x, -inward.y * y};
        EXPECT_NE(engine::Physics2D::OverlapPoint({edge.x + inward.x * 0.25f, edge.y + inward.y * 0.25f}, limitation),
                  nullptr);
        EXPECT_EQ(engine::Physics2D::OverlapPoint({edge.x + inward.x * 0.35f, edge.y + inward.y * 0.35f}, limitation),
                  nullptr);
      }
      EXPECT_EQ(stars, v.stars);
      EXPECT_GE(lowest, v.shortest);
      if (v.longest > v.shortest) {
        EXPECT_LE(highest, v.longest);
        EXPECT_GE(highest, v.longest - 20);
        EXPECT_LE(lowest, v.shortest + 20);
        EXPECT_GT(lengths.size(), kSeeds / 2) << "lengths drawn from a few values only";
      } else {
        EXPECT_EQ(lowest, v.shortest);
        EXPECT_EQ(highest, v.longest);
      }
      EXPECT_GT(edges[0], 0);
      EXPECT_GT(edges[1], 0);
      EXPECT_GT(edges[2], 0);
      if (v.top) EXPECT_GT(edges[3], kSeeds / 8);
      else EXPECT_EQ(edges[3], 0);
    }
  }
}

}  // namespace
