// "Do not get crushed" played to its end: the timed variant won by a player who steps under the
// open pieces and lost by one who stands still; the record variant ends only with a crush, and
// hands the drops begun to the world run.
#include <string>

#include "engine/core/time.h"
#include "level36_fixture.h"
#include "one_end.h"

using namespace l36;

namespace {

TEST(Level36Play, DodgingToTheOpenPiecesOutlastsTheTimedVariant) {
  for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Game g("Hard2", seed);
    ASSERT_EQ(g.h.ChosenVariant(), "Hard2");
    ASSERT_TRUE(g.Dodge(20));
    ExpectOneEndInTheRun(g.h, true);
    EXPECT_NEAR(engine::Time::TimeSinceLevelLoad(), 12, 0.1);
    // The opening drop with every piece open, and one more, came down in the twelve seconds.
    EXPECT_EQ(g.level->_countCreation, 2);
    EXPECT_EQ(g.level->OpenCounts().front(), 15);
  }
}

TEST(Level36Play, StandingStillIsCrushedByTheSecondDropUnlessItsOpenPieceIsOverTheCat) {
  int crushed = 0;
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Game g("Hard2", seed);
    ASSERT_TRUE(g.h.StepUntilFinished(20));
    ASSERT_EQ(g.level->_countCreation, 2);
    const bool spared = g.level->IsOpen(g.Cat()->Position);
    ExpectOneEndInTheRun(g.h, spared);
    if (spared) continue;
    ++crushed;
    // At the second impact: 0.51 s of opening shake, a 5.8 s cycle, then 1 + 1.5 + 0.8 s.
    EXPECT_NEAR(engine::Time::TimeSinceLevelLoad(), 0.51 + 5.8 + 3.3, 0.15);
    EXPECT_EQ(g.h.Run()->LatestWinResult, 2) << "the drops begun, the fatal one included";
    // The closed piece is drawn over the cat, the cat behind the pillars.
    EXPECT_EQ(g.Cat()->Renderer->SortingOrder(), -1);
  }
  EXPECT_GE(crushed, 6);
}

TEST(Level36Play, TheRecordVariantLastsAsLongAsThePlayerDodgesAndScoresTheDropsBegun) {
  for (uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Game g("Special", seed, RecordRunOfOneGame());
    ASSERT_EQ(g.h.ChosenVariant(), "Special");
    // No time limit: a minute of dodging ends nothing.
    EXPECT_FALSE(g.Dodge(60));
    const int begun = g.level->_countCreation;
    EXPECT_GE(begun, 12);
    // Hands off: the next closed piece over the cat ends it.
    ASSERT_TRUE(g.h.StepUntilFinished(60));
    ExpectOneEndInTheRun(g.h, false);
    EXPECT_GT(g.level->_countCreation, begun);
    EXPECT_EQ(g.h.Run()->LatestWinResult, g.level->_countCreation);
  }
}

}  // namespace
