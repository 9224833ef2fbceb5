// The random draws of "Swallow the fish" over many seeds: what each thing is (a fish four
// times in five in Easy, one in two in Medium, one in three in Hard), where it starts (either
// side, never in the middle strip nor by an edge, half a unit under the top, turned any whole
// number of degrees), and when (the first after 1.2 s, then after waits drawn from the
// variant's range, the time over each wait carried on).
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "level46_fixture.h"

using namespace l46;

namespace {

struct Drawn {
  std::vector<Level46Controller::Made> made;
  std::vector<float> waits;  // each wait drawn, in order
  std::vector<int> frames;   // the frame each thing came on
};

// Plays `seconds` with the beak straight up (nothing is swallowed) and notes every draw.
Drawn Watch(Game& g, float seconds) {
  Drawn d;
  for (int f = 1; f <= seconds * 60; ++f) {
    const size_t before = g.level->MadeSoFar().size();
    g.h.Step();
    if (g.level->MadeSoFar().size() > before) {
      d.frames.push_back(f);
      d.waits.push_back(g.level->_timeBeforeNewItem);
    }
  }
  d.made = g.level->MadeSoFar();
  return d;
}

TEST(Level46Draws, EachThingIsAFishAsOftenAsItsVariantSays) {
  struct Case {
    const char* variant;
    float fish;  // the share of fish
  } cases[] = {{"Easy", 0.8f}, {"Medium", 0.5f}, {"Hard", 0.34f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    Game g(c.variant, 1);
    int fish = 0, all = 0;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
      g.Restart(c.variant, seed);
      for (const auto& m : Watch(g, 30).made) fish += m.fish, ++all;
    }
    ASSERT_GT(all, 200);
    EXPECT_NEAR(static_cast<float>(fish) / static_cast<float>(all), c.fish, 0.06f) << fish << " of " << all;
  }
}

TEST(Level46Draws, ThingsStartEitherSideUnderTheTopNeverInTheMiddleNorByAnEdge) {
  struct Shape {
    int width, height;
    float halfWidth, top;
  } shapes[] = {{1280, 720, 80.0f / 9, 5}, {1024, 768, 80.0f / 9, 20.0f / 3}, {1680, 720, 35.0f / 3, 5}};
  for (const Shape& s : shapes) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    Game g("Hard", 1, true, WorldRunContext{}, s.width, s.height);
    int left = 0, all = 0;
    std::array<int, 4> quarters{}, turns{};
    float nearest = 1e9f, farthest = 0;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      g.Restart("Hard", seed);
      for (const auto& m : Watch(g, 25).made) {
        ++all;
        left += m.x < 0;
        const float out = std::abs(m.x);
        ASSERT_GE(out, layout::kMiddleStrip) << m.x;
        ASSERT_LE(out, s.halfWidth - layout::kEdgeGap + 1e-3f) << m.x;
        nearest = std::min(nearest, out), farthest = std::max(farthest, out);
        ++quarters[std::min(3, static_cast<int>((out - layout::kMiddleStrip) /
                                                (s.halfWidth - layout::kEdgeGap - layout::kMiddleStrip) * 4))];
        EXPECT_NEAR(m.y, s.top - layout::kTopGap, 1e-3f);
        ASSERT_GE(m.degrees, 0);
        ASSERT_LE(m.degrees, 359);
        ++turns[m.degrees / 90];
      }
    }
    EXPECT_NEAR(static_cast<float>(left) / static_cast<float>(all), 0.5f, 0.08f);
    for (int q = 0; q < 4; ++q) EXPECT_GT(quarters[q], all / 8) << "band " << q << " across a side";
    for (int q = 0; q < 4; ++q) EXPECT_GT(turns[q], all / 8) << "turns in quarter " << q;
    EXPECT_LT(nearest, layout::kMiddleStrip + 0.4f);
    EXPECT_GT(farthest, s.halfWidth - layout::kEdgeGap - 0.4f);
  }
}

TEST(Level46Draws, TheFirstThingComesAfterOnePointTwoSecondsThenEachAfterAWaitFromTheRange) {
  struct Case {
    const char* variant;
    float min, max;
  } cases[] = {{"Easy", 1.05f, 1.25f}, {"Medium", 0.9f, 1}, {"Hard", 0.8f, 0.9f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    Game g(c.variant, 1);
    std::array<int, 4> quarters{};
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      g.Restart(c.variant, seed);
      const Drawn d = Watch(g, 20);
      ASSERT_GT(d.frames.size(), 10u);
      EXPECT_NEAR(d.frames[0], 1.2 * 60, 1.01) << "the first frame past 1.2 s";
      // Each thing comes on the first frame the time since the first passes the waits so far:
      // what is left over one wait counts towards the next.
      double due = 1.2;
      for (size_t i = 0; i + 1 < d.frames.size(); ++i) {
        const float w = d.waits[i];
        ASSERT_GE(w, c.min);
        ASSERT_LE(w, c.max);
        ++quarters[std::min(3, static_cast<int>((w - c.min) / (c.max - c.min) * 4))];
        due += w;
        EXPECT_NEAR(d.frames[i + 1], due * 60, 1.01) << "thing " << i + 2;
      }
    }
    for (int q = 0; q < 4; ++q) EXPECT_GT(quarters[q], 10) << "quarter " << q << " of the range";
  }
}

}  // namespace
