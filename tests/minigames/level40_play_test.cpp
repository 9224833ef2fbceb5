// "Release at the right time" played to its end: each variant won by a player who releases
// when the target will be under the ball, and lost by one who releases when it will not; the
// outcome reaching the world run. The endless variant never ends while the ball is caught.
#include <algorithm>
#include <string>

#include "level40_fixture.h"

using namespace l40;

namespace {

void ExpectOneEndInTheRun(Game& g, bool won) {
  EXPECT_EQ(g.h.Outcome(), won);
  ASSERT_NE(g.h.Run(), nullptr);
  EXPECT_EQ(g.h.Run()->LatestResult, won);
  EXPECT_EQ(std::count_if(g.h.Events().begin(), g.h.Events().end(),
                          [](const std::string& e) { return e.rfind("finished with ", 0) == 0; }),
            1);
}

TEST(Level40Play, ReleasingOverTheTargetWinsInTheStarBasket) {
  for (const char* variant : {"Medium", "Hard"}) {
    for (uint64_t seed : {1, 2, 3, 4, 5}) {
      SCOPED_TRACE(std::string(variant) + ", seed " + std::to_string(seed));
      Game g(variant, seed);
      ASSERT_TRUE(g.PlayToWin());
      ExpectOneEndInTheRun(g, true);
      // The first landing and four releases; the basket the ball won in shows the star.
      EXPECT_EQ(g.level->GetHitGoalCount(), 4);
      ASSERT_TRUE(g.level->_nextBasket);
      EXPECT_TRUE(g.level->_nextBasket->StarShown());
      EXPECT_TRUE(g.level->_nextBasket->GoalReached);
    }
  }
}

TEST(Level40Play, EndlessVariantRunsWhileTheBallIsCaughtAndScoresTheGoalsWhenLost) {
  for (uint64_t seed : {1, 2}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Game g("Special", seed);
    EXPECT_FALSE(g.PlayToWin(60, 12));
    EXPECT_FALSE(g.h.Outcome().has_value());
    EXPECT_GE(g.level->GetHitGoalCount(), 12);
    ASSERT_TRUE(g.PlayToLose(0));
    ExpectOneEndInTheRun(g, false);
    ASSERT_NE(g.h.Run(), nullptr);
    EXPECT_EQ(g.h.Run()->LatestWinResult, g.level->GetHitGoalCount());
  }
}

TEST(Level40Play, ReleasingAwayFromTheTargetLosesEveryVariant) {
  for (const char* variant : kVariants) {
    for (uint64_t seed : {1, 2, 3}) {
      SCOPED_TRACE(std::string(variant) + ", seed " + std::to_string(seed));
      Game g(variant, seed);
      ASSERT_TRUE(g.PlayToLose(2));
      ExpectOneEndInTheRun(g, false);
      EXPECT_EQ(g.h.Run()->LatestWinResult, 2);
      EXPECT_EQ(g.level->GetHitGoalCount(), 2);
    }
  }
}

}  // namespace
