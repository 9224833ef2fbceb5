// Where bubbles appear, over many seeds and every screen shape from 4:3 to 21:9: always inside
// the screen, never on or against another bubble, and spread over the whole screen.
#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "level52_fixture.h"

using namespace l52;

TEST(Level52Draws, BubblesAppearInsideEveryScreenShapeClearOfTheOthersAndAllOverIt) {
  for (const Shape& s : kShapes) {
    Game g("Hard", 1, s.w, s.h);
    g.h.Step();
    engine::Camera* cam = engine::Camera::Main();
    ASSERT_NE(cam, nullptr);
    // The view once the screen is fitted; every game on this screen sees the same.
    const Vec3 c = cam->transform().Position();
    const float halfW = cam->HalfWidth(), halfH = cam->OrthographicSize();
    const float edge = Level52Controller::kEdgeMargin;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    int quadrants[4] = {};
    int placed = 0;
    for (uint64_t seed = 1; seed <= 25; ++seed) {
      g.h.Restart("Hard", seed);
      g.level = g.h.ControllerAs<Level52Controller>();
      int seen = 0;
      // A slow player: the screen crowds and the margin shrinks, so the tight places are drawn too.
      for (int f = 0; f < 60 * 6 && !g.h.Outcome(); ++f) {
        if (f % 30 == 29 && !Bubbles().empty()) g.h.TapWorld(Bubbles().front()->transform().Position());
        g.h.Step();
        if (g.h.Outcome() || g.level->_layerCount == seen) continue;
        seen = g.level->_layerCount;
        std::vector<Bubble52Controller*> on = Bubbles();
        ASSERT_FALSE(on.empty());
        const Bubble52Controller* fresh = on.back();
        ASSERT_EQ(fresh->Renderer->SortingOrder(), seen);
        const Vec3 p = fresh->transform().Position();
        ASSERT_GE(p.x, c.x - halfW + edge - 1e-4f) << s.w << "x" << s.h << " seed " << seed;
        ASSERT_LE(p.x, c.x + halfW - edge + 1e-4f) << s.w << "x" << s.h << " seed " << seed;
        ASSERT_GE(p.y, c.y - halfH + edge - 1e-4f) << s.w << "x" << s.h << " seed " << seed;
        ASSERT_LE(p.y, c.y + halfH - edge + 1e-4f) << s.w << "x" << s.h << " seed " << seed;
        // The margin may have shrunk after the draw this frame, and the others grown by a frame:
        // both only loosen the bound.
        for (const Bubble52Controller* other : on) {
          if (other == fresh) continue;
          const float d = Vec3::Distance(other->transform().Position(), p);
          ASSERT_GE(d, g.level->_minDistanceAdditional + Radius(other) - 0.01f)
              << s.w << "x" << s.h << " seed " << seed << " bubble " << seen;
          ASSERT_GT(d, Radius(other) + Radius(fresh)) << "placed on another bubble";
        }
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        ++quadrants[(p.x > c.x ? 1 : 0) + (p.y > c.y ? 2 : 0)];
        ++placed;
      }
    }
    // Every part of the screen is used, up to the edge margin.
    EXPECT_GT(placed, 300) << s.w << "x" << s.h;
    for (int q : quadrants) EXPECT_GT(q, placed / 8) << s.w << "x" << s.h;
    EXPECT_LT(minX, c.x - halfW + edge + 0.5f) << s.w << "x" << s.h;
    EXPECT_GT(maxX, c.x + halfW - edge - 0.5f) << s.w << "x" << s.h;
    EXPECT_LT(minY, c.y - halfH + edge + 0.5f) << s.w << "x" << s.h;
    EXPECT_GT(maxY, c.y + halfH - edge - 0.5f) << s.w << "x" << s.h;
  }
}
