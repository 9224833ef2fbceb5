// Jump's random draws over many seeds: the platforms' x positions (a whole number drawn when the
// game is made, the screen's edges and middle, two draws in each quarter), the rise between platforms,
// and the red platforms: none in Easy and Medium, in Hard each with the variant's chance.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "level33_fixture.h"

using namespace l33;

namespace {

std::vector<Platform33Controller*> ByHeight(Level33Controller& level) {
  std::vector<Platform33Controller*> made = level.ActivePlatforms();
  std::sort(made.begin(), made.end(),
            [](auto* a, auto* b) { return a->transform().Position().y < b->transform().Position().y; });
  return made;
}

}  // namespace

TEST(Level33Draws, PlatformXsComeFromAWholeNumberTheEdgesTheMiddleAndTwoDrawsInEachQuarter) {
  Game g("Easy", 1);
  std::set<int> firsts;
  float lo[4] = {1e9f, 1e9f, 1e9f, 1e9f}, hi[4] = {-1e9f, -1e9f, -1e9f, -1e9f};
  for (uint64_t seed = 1; seed <= 150; ++seed) {
    g.h.Restart("Easy", seed);
    g.Bind();
    g.h.Step(3);
    // The whole bag once laid out: 12 values.
    const float L = g.level->_minLeft, R = g.level->_minRight, M = (L + R) / 2;
    const float edges[] = {L, L / 2, M, R / 2, R};
    ASSERT_EQ(g.level->ShuffleBag->Count(), 12);
    std::vector<float> bag(g.level->ShuffleBag->begin(), g.level->ShuffleBag->end());
    for (float fixed : {L, M, R}) {
      auto it = std::find(bag.begin(), bag.end(), fixed);
      ASSERT_NE(it, bag.end()) << fixed;
      bag.erase(it);
    }
    // The whole number the bag got when the game was made.
    auto whole = std::find_if(bag.begin(), bag.end(), [](float x) { return x == std::floor(x); });
    ASSERT_NE(whole, bag.end());
    ASSERT_GE(*whole, -5);
    ASSERT_LT(*whole, 5);
    firsts.insert(static_cast<int>(*whole));
    bag.erase(whole);
    int inQuarter[4] = {};
    for (float x : bag) {
      int q = 0;
      while (q < 3 && x > edges[q + 1]) ++q;
      ASSERT_GE(x, edges[q]);
      ASSERT_LE(x, edges[q + 1]);
      ++inQuarter[q];
      lo[q] = std::min(lo[q], x);
      hi[q] = std::max(hi[q], x);
    }
    // Two in each, up to a draw that falls right on a boundary.
    for (int q = 0; q < 4; ++q) ASSERT_NEAR(inQuarter[q], 2, 1) << "quarter " << q;
    EXPECT_EQ(inQuarter[0] + inQuarter[1] + inQuarter[2] + inQuarter[3], 8);
  }
  EXPECT_EQ(firsts.size(), 10u) << "every whole number from -5 to 4";
  const float L = g.level->_minLeft, R = g.level->_minRight;
  const float edges[] = {L, L / 2, 0, R / 2, R};
  for (int q = 0; q < 4; ++q) {
    const float width = edges[q + 1] - edges[q];
    EXPECT_LT(lo[q] - edges[q], width * 0.1f) << "quarter " << q;
    EXPECT_GT(hi[q] - edges[q], width * 0.9f) << "quarter " << q;
  }
}

TEST(Level33Draws, EachPlatformRisesOneAndAHalfToTwoAboveTheOneBefore) {
  Game g("Medium", 1);
  float lo = 9, hi = 0;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    g.h.Restart("Medium", seed);
    g.Bind();
    g.h.Step(10);
    const std::vector<Platform33Controller*> made = ByHeight(*g.level);
    ASSERT_GE(made.size(), 6u);
    for (size_t i = 1; i < made.size(); ++i) {
      const float rise = made[i]->transform().Position().y - made[i - 1]->transform().Position().y;
      ASSERT_GE(rise, Level33Controller::kRiseMin - 1e-4f);
      ASSERT_LE(rise, Level33Controller::kRiseMax + 1e-4f);
      lo = std::min(lo, rise);
      hi = std::max(hi, rise);
    }
  }
  EXPECT_LT(lo, 1.52f);
  EXPECT_GT(hi, 1.98f);
}

TEST(Level33Draws, RedPlatformsOnlyInHardEachWithTheVariantsChance) {
  for (const char* variant : kVariants) {
    SCOPED_TRACE(variant);
    const bool hard = std::string(variant) == "Hard";
    Game g(variant, 1);
    float lo = 1, hi = 0;
    int red = 0, all = 0;
    double expected = 0;
    for (uint64_t seed = 1; seed <= (hard ? 120u : 30u); ++seed) {
      g.h.Restart(variant, seed);
      g.Bind();
      g.h.Step(2);
      const float chance = g.level->inversePlatformProbability;
      if (!hard) {
        ASSERT_EQ(chance, 0);
      } else {
        ASSERT_GE(chance, Level33Controller::kHardInverseMin);
        ASSERT_LE(chance, Level33Controller::kHardInverseMax);
      }
      lo = std::min(lo, chance);
      hi = std::max(hi, chance);
      for (const auto& p : g.level->_platform33Collections) {
        ++all;
        expected += chance;
        red += p->isInversePlatform;
        // Red is drawn red and slides the other way; white stays white.
        const auto* sprite = p->sceneObject().GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(p->inverseValue, p->isInversePlatform ? -1 : 1);
        EXPECT_EQ(sprite->GetColor().g < 0.5f, p->isInversePlatform);
      }
    }
    if (!hard) {
      EXPECT_EQ(red, 0);
      continue;
    }
    EXPECT_LT(lo, 0.22f);
    EXPECT_GT(hi, 0.48f);
    // Binomial: within four standard deviations of the chances drawn.
    const double sd = std::sqrt(expected * (1 - expected / all));
    EXPECT_NEAR(red, expected, 4 * sd);
  }
}
