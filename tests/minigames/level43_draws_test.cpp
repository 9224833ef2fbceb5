// The random draws of "Get the stars" over many seeds: the stars of each variant and where they
// lie, the edge the cat enters from (the top only where the variant allows it) and where on it,
// on three screen shapes; the cat facing the middle with its dogs in a line behind it.
#include <algorithm>
#include <array>
#include <string>

#include "level43_fixture.h"

using namespace l43;

namespace {

struct Variant {
  const char* method;
  int stars;
  bool top;  // may enter from the top
};
const Variant kVariants[] = {
    {"RandomShootEasy", 1, false},
    {"RandomMedium", 2, false},
    {"RandomHard1", 3, true},
    {"RandomHard2", 3, true},
};

struct Shape {
  int w, h, seeds;
};
const Shape kShapes[] = {{1280, 720, 100}, {1024, 768, 30}, {2400, 1080, 30}};

TEST(Level43Draws, StarsEdgesAndPlacesStayInTheirRanges) {
  for (const Variant& v : kVariants) {
    for (const Shape& shape : kShapes) {
      const int kSeeds = shape.seeds;
      SCOPED_TRACE(std::string(v.method) + " on " + std::to_string(shape.w) + "x" + std::to_string(shape.h));
      Game g(v.method, 1, true, WorldRunContext{}, shape.w, shape.h);
      std::array<int, 4> edges{};
      // How far towards each end of its range a star or the cat's place came.
      float starLeft = 1e9f, starRight = -1e9f, starLow = 1e9f, starHigh = -1e9f, alongLow = 1, alongHigh = 0;
      for (int seed = 1; seed <= kSeeds; ++seed) {
        g.h.Restart(v.method, static_cast<uint64_t>(seed));
        auto* level = g.h.ControllerAs<Level43Controller>();
        ASSERT_NE(level, nullptr);
        if (!level->Cat()) g.h.Step();
        Cat43Controller* cat = level->Cat();
        ASSERT_NE(cat, nullptr);
        const std::vector<SceneObject*> placed = Stars();
        EXPECT_EQ(static_cast<int>(placed.size()), level->fruitsNumber);
        // A star that lies where the cat comes in is eaten in its first step.
        EXPECT_GE(level->fruitsNumber, v.stars - 1);
        EXPECT_LE(level->fruitsNumber, v.stars);

        const float left = level->GetBorderLeft()->transform().Position().x + 1;
        const float right = level->GetBorderRight()->transform().Position().x - 1;
        const float bottom = level->GetBorderBottom()->transform().Position().y + 1;
        const float top = level->GetBorderTop()->transform().Position().y - 1;
        constexpr float e = 1e-4f;
        for (SceneObject* s : placed) {
          const Vec3 p = s->transform().Position();
          EXPECT_TRUE(p.x >= left - e && p.x <= right + e && p.y >= bottom - e && p.y <= top + e)
              << "a star at " << p.x << ", " << p.y;
          starLeft = std::min(starLeft, p.x), starRight = std::max(starRight, p.x);
          starLow = std::min(starLow, p.y), starHigh = std::max(starHigh, p.y);
        }
        const Vec3 in = level->SpawnPoint();
        const int edge = level->SpawnEdge();
        ASSERT_GE(edge, 0);
        ASSERT_LE(edge, 3);
        ++edges[static_cast<size_t>(edge)];
        const bool across = edge == 0 || edge == 2;
        const float fixed = across ? in.x : in.y;
        const float wanted = edge == 0 ? left : edge == 2 ? right : edge == 1 ? bottom : top;
        EXPECT_NEAR(fixed, wanted, e) << "edge " << edge;
        const float along = across ? in.y : in.x;
        const float from = across ? bottom : left, to = across ? top : right;
        EXPECT_GE(along, from - e);
        EXPECT_LE(along, to + e);
        alongLow = std::min(alongLow, (along - from) / (to - from));
        alongHigh = std::max(alongHigh, (along - from) / (to - from));

        // Facing the middle, the dogs in a line straight behind, out of the cat's template.
        const Vec2 facing = Ahead(cat->currentAngle), inward = (Vec2{0, 0} - in.xy()).Normalized();
        EXPECT_GT(facing.x * inward.x + facing.y * inward.y, 0.9999f);
        EXPECT_EQ(cat->MaximumIteration, 4.0f);
        ASSERT_EQ(cat->Minions.size(), 5u);
        for (size_t i = 0; i < cat->Minions.size(); ++i) {
          const Vec2 d = cat->Minions[i]->transform().Position().xy() - in.xy();
          EXPECT_EQ(cat->Minions[i]->transform().Parent()->Parent(), nullptr) << "a dog still goes with the cat";
          EXPECT_NEAR(d.x * facing.y - d.y * facing.x, 0, 1e-3f) << "dog " << i << " out of the line";
          EXPECT_LT(d.x * facing.x + d.y * facing.y, 0) << "dog " << i << " ahead of the cat";
        }
      }
      // Each edge about as often as the others: the shapes with fewer seeds only check that
      // every edge occurs.
      const int often = kSeeds >= 100 ? kSeeds / 8 : 0;
      EXPECT_GT(edges[0], often);
      EXPECT_GT(edges[1], often);
      EXPECT_GT(edges[2], often);
      if (v.top) EXPECT_GT(edges[3], often);
      else EXPECT_EQ(edges[3], 0);
      // Over the seeds the draws reach across their whole ranges.
      auto* level = g.h.ControllerAs<Level43Controller>();
      const float width = level->GetBorderRight()->transform().Position().x - 1;
      const float height = level->GetBorderTop()->transform().Position().y - 1;
      const float slack = v.stars == 1 && kSeeds < 100 ? 0.25f : 0.15f;
      EXPECT_LT(starLeft, -width * (1 - slack));
      EXPECT_GT(starRight, width * (1 - slack));
      EXPECT_LT(starLow, -height * (1 - 2 * slack));
      EXPECT_GT(starHigh, height * (1 - 2 * slack));
      EXPECT_LT(alongLow, 0.1f);
      EXPECT_GT(alongHigh, 0.9f);
    }
  }
}

}  // namespace
