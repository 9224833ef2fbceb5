// "Avoid the shrinking rings" played to its end: every variant won and lost by a scripted
// player, however it steers, the outcome reaching the world run.
#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "level12_fixture.h"
#include "one_end.h"

using namespace l12;

namespace {

struct SteerCase {
  Steer how;
  bool gyroscope;
};
const SteerCase kSteering[] = {
    {Steer::Keys, true},            // the desktop, with A and D
    {Steer::Gyroscope, true},       // a phone turned about its screen's axis
    {Steer::Accelerometer, false},  // a phone without a gyroscope, tilted
};
const char* const kVariants[] = {"Random", "Medium", "Hard"};

TEST(Level12Play, ThroughTheGapsToTheStarWinsEveryVariantWhateverSteers) {
  for (const char* variant : kVariants) {
    for (const SteerCase& c : kSteering) {
      for (uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(std::string(variant) + ", " + Name(c.how) + ", seed " + std::to_string(seed));
        Game g(variant, seed, c.gyroscope);
        ASSERT_EQ(g.cat->HasGyroscope, c.gyroscope);
        ASSERT_TRUE(g.Dodge(c.how));
        ExpectOneEndInTheRun(g.h, true, 0);
        // The star was caught, before the clock: its ring is the sixth in the easy variant,
        // the seventh in the others.
        const int star = std::string(variant) == "Random" ? 5 : 6;
        EXPECT_FALSE(g.HasStar(star));
        EXPECT_LT(engine::Time::TimeSinceLevelLoad(), 12.5);
      }
    }
  }
}

TEST(Level12Play, StandingStillLetsTheFirstRingByButMeetsTheSecond) {
  for (const char* variant : kVariants) {
    SCOPED_TRACE(variant);
    Game g(variant, 4);
    ASSERT_TRUE(g.h.StepUntilFinished(14));
    ExpectOneEndInTheRun(g.h, false, 0);
    EXPECT_NEAR(engine::Time::TimeSinceLevelLoad(), 2, 0.5) << "the first ring lets it through, the second does not";
  }
}

TEST(Level12Play, SlippingPastTheStarLosesTheEasyVariantButOutlastsTheOthers) {
  // Through every gap but beside the star: in the easy variant the star's ring closes at 12 s
  // with the star on it; in the others it would close only after the 13 s of the clock.
  for (const char* variant : kVariants) {
    for (uint64_t seed : {5, 6}) {
      SCOPED_TRACE(std::string(variant) + ", seed " + std::to_string(seed));
      Game g(variant, seed);
      ASSERT_TRUE(g.Dodge(Steer::Keys, 16, false));
      const bool easy = std::string(variant) == "Random";
      ExpectOneEndInTheRun(g.h, !easy, 0);
      EXPECT_NEAR(engine::Time::TimeSinceLevelLoad(), easy ? 12 : 13, 0.1);
    }
  }
}

}  // namespace
