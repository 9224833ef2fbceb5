// Every variant played to its end: won by a player who fires when the barrel points at the next
// one, lost by one who fires anywhere, with the result handed to the world run.
#include "level41_fixture.h"

#include "engine/core/time.h"

using namespace l41;

namespace {

struct VariantCase {
  const char* variant;
  int birds;  // created with the green barrel
};
const VariantCase kVariants[] = {{"Easy", 0}, {"Medium", 1}, {"Hard", 1}};

TEST(Level41Play, EachVariantIsWonByAPlayerWhoAimsAtTheNextBarrel) {
  for (const auto& v : kVariants) {
    for (uint64_t seed : {1, 2, 3, 4}) {
      Game g(v.variant, seed);
      ASSERT_EQ(g.h.ChosenVariant(), v.variant);
      EXPECT_EQ(g.level->TasksToComplete, 4);
      int shots = 0;
      for (; shots < 12 && !g.h.Outcome(); ++shots) {
        ASSERT_TRUE(g.FireWell()) << v.variant << " seed " << seed << ": no moment to fire";
        g.StepUntilLoaded();
      }
      EXPECT_EQ(g.h.Outcome(), true) << v.variant << " seed " << seed;
      EXPECT_EQ(g.level->TasksToComplete, 0);
      EXPECT_EQ(g.level->ObstaclesCreated(), v.birds) << v.variant;
      ASSERT_NE(g.h.Run(), nullptr);
      EXPECT_EQ(g.h.Run()->LatestResult, true);
      // Four barrels entered, each named once, the first one besides.
      EXPECT_EQ(g.level->_barrelsIdentifier.size(), 5u);
    }
  }
}

TEST(Level41Play, EachVariantIsLostByAShotThatMisses) {
  // A miss upwards drops back past the barrel it left and is lost; the game never hangs.
  for (const auto& v : kVariants) {
    for (uint64_t seed : {1, 2, 3}) {
      Game g(v.variant, seed);
      ASSERT_TRUE(g.FireAwry(40)) << v.variant;
      ASSERT_TRUE(g.h.StepUntilFinished(8)) << v.variant << " seed " << seed << ": a missed shot left the game stuck";
      EXPECT_EQ(g.h.Outcome(), false);
      EXPECT_EQ(g.h.Run()->LatestResult, false);
      EXPECT_EQ(g.h.Run()->LatestWinResult, 0);
      EXPECT_EQ(g.level->TasksToComplete, 4) << "a miss scores nothing";
    }
  }
}

TEST(Level41Play, NothingEndsTheGameWhileTheCannonWaitsInItsBarrel) {
  // No time limit in any variant: a player who never taps is neither won nor lost.
  for (const auto& v : kVariants) {
    Game g(v.variant, 7);
    g.h.StepSeconds(40);
    EXPECT_FALSE(g.h.Outcome().has_value()) << v.variant;
    EXPECT_TRUE(g.level->CurrentBarrel->IsSwinging());
  }
}

}  // namespace
