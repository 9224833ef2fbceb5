// The draws of "Release at the right time" over many seeds: where a new basket goes, and the
// speeds the baskets are given.
#include <string>

#include "level40_fixture.h"

using namespace l40;

namespace {

// Samples the level's random choices and checks both their limits and their spread, so a draw
// stuck on one value fails too. Positions are asked for directly, 50 times in each of 20 fresh
// games, while speeds are read from baskets in games played up to the third goal.
TEST(Level40Draws, ANewBasketGoesAnywhereTwoUnitsInsideTheEdgesFiveUnitsBelow) {
  float lowest = 1e9f, highest = -1e9f;
  int leftHalf = 0, rightHalf = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Game g("Medium", seed);
    g.Frame();
    const float lo = BorderX(*g.level, false) + 2, hi = BorderX(*g.level, true) - 2;
    // Stays valid for all 50 draws, since asking for a position does not move the waiting basket.
    const float y = g.level->_nextBasket->transform().Position().y;
    for (int i = 0; i < 50; ++i) {
      const Vec3 at = g.level->GetNextBasketPosition(std::nullopt);
      ASSERT_GE(at.x, lo);
      ASSERT_LE(at.x, hi);
      ASSERT_FLOAT_EQ(at.y, y - 5);
      lowest = std::min(lowest, at.x - lo);
      highest = std::max(highest, at.x - lo);
      (at.x < (lo + hi) / 2 ? leftHalf : rightHalf)++;
    }
    // A given x is used as it is instead of being drawn.
    EXPECT_FLOAT_EQ(g.level->GetNextBasketPosition(1.5f).x, 1.5f);
  }
  EXPECT_LT(lowest, 0.2f);
  // The range is 2 * 6.9 = 13.8 wide, so the furthest of the 1000 draws must lie beyond 13.6.
  EXPECT_GT(highest, 2 * (8.9f - 2) - 0.2f);
  // An even draw puts about 500 on each side.
  EXPECT_GT(leftHalf, 400);
  EXPECT_GT(rightHalf, 400);
}

TEST(Level40Draws, SpeedsAreDrawnInTheVariantsRanges) {
  const struct {
    const char* variant;
    float targetLo, targetHi, carrierLo, carrierHi;  // at the third goal, raised once at the second
  } cases[] = {{"Medium", 7, 8, 14.18f, 18.18f}, {"Hard", 7, 9, 19.18f, 24.18f}};
  for (const auto& c : cases) {
    float slowest = 1e9f, fastest = 0;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE(std::string(c.variant) + ", seed " + std::to_string(seed));
      Game g(c.variant, seed);
      // False means play stopped with the game still open; true would mean it had ended.
      ASSERT_FALSE(g.PlayToWin(30, 3));
      g.Frame(70);  // the speed changes take a second
      // An opened basket no longer carries the ball, so its speed would not be the one to measure.
      ASSERT_FALSE(g.level->CurrentBasket->isRemoved);
      const float target = g.level->_nextBasket->moveSpeed, carrier = g.level->CurrentBasket->moveSpeed;
      EXPECT_GE(target, c.targetLo - 1e-3f);
      EXPECT_LE(target, c.targetHi + 1e-3f);
      EXPECT_GE(carrier, c.carrierLo - 1e-3f);
      EXPECT_LE(carrier, c.carrierHi + 1e-3f);
      slowest = std::min(slowest, carrier);
      fastest = std::max(fastest, carrier);
    }
    // A third of the range: about 1.33 for Medium and 1.67 for Hard, over eight seeds.
    EXPECT_GT(fastest - slowest, (c.carrierHi - c.carrierLo) / 3) << c.variant << ": the speeds hardly vary";
  }
}

}  // namespace
