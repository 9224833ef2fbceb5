// "Avoid dogs, get the stars" played to its end: every variant won by a player who keeps
// between the dogs and takes the stars, however it steers, and lost by one who stands still;
// each outcome reaches the world run once.
#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "level28_fixture.h"
#include "one_end.h"

using namespace l28;

namespace {

bool EndedByTheClock(const Game& g) {
  return std::find(g.h.Events().begin(), g.h.Events().end(), "time is up in Level28") != g.h.Events().end();
}

TEST(Level28Play, KeepingBetweenTheDogsAndTakingTheStarsWinsEveryVariantWhateverSteers) {
  for (const VariantCase& v : kVariants) {
    for (const steering::SteerCase& c : steering::kSteering) {
      for (uint64_t seed : {1, 2}) {
        SCOPED_TRACE(std::string(v.method) + ", " + steering::Name(c.how) + (c.gyroscope ? "" : " (no gyroscope)") +
                     ", seed " + std::to_string(seed));
        Game g(v.method, seed, c.gyroscope);
        ASSERT_EQ(g.cat->HasGyroscope, c.gyroscope);
        ASSERT_TRUE(g.Play(c.how));
        ExpectOneEndInTheRun(g.h, true);
        if (EndedByTheClock(g)) {
          EXPECT_TRUE(v.timed) << "only the 10 s variants end by the clock";
          EXPECT_NEAR(engine::Time::TimeSinceLevelLoad(), 10, 0.1);
        } else {
          EXPECT_EQ(g.level->_countObjects, 12 * v.sets) << "won on the last star of the last set";
        }
      }
    }
  }
}

TEST(Level28Play, UntimedVariantsAreWonOnlyByTheLastStar) {
  // Taken one short of the end, an untimed game goes on; the last star ends it.
  for (const VariantCase& v : kVariants) {
    if (v.timed) continue;
    SCOPED_TRACE(v.method);
    Game g(v.method, 3);
    g.Frame(70);  // every star of the first set is out (the cat took the one on its own spot)
    while (g.level->_countObjects < 12 * v.sets - 1) g.level->ObjectHasBeenTaken();
    g.Frame(2);
    EXPECT_FALSE(g.h.Outcome());
    g.level->ObjectHasBeenTaken();
    g.Frame(2);
    EXPECT_EQ(g.h.Outcome(), true);
  }
}

TEST(Level28Play, StandingStillADogWalksIntoTheCat) {
  for (const VariantCase& v : kVariants) {
    for (bool gyroscope : {true, false}) {
      SCOPED_TRACE(std::string(v.method) + (gyroscope ? "" : " (no gyroscope)"));
      Game g(v.method, 4, gyroscope);
      ASSERT_TRUE(g.h.StepUntilFinished(9));
      ExpectOneEndInTheRun(g.h, false);
      EXPECT_FALSE(g.cat->Collider->Enabled()) << "no second contact counts";
    }
  }
}

TEST(Level28Play, OnlyTheTenSecondVariantsEndByTheClockAndThenWithSuccess) {
  for (const VariantCase& v : kVariants) {
    SCOPED_TRACE(v.method);
    Game g(v.method, 5);
    g.cat->Collider->SetEnabled(false);  // out of every dog's and star's reach
    g.h.StepUntilFinished(12);
    if (v.timed) {
      ExpectOneEndInTheRun(g.h, true);
      EXPECT_TRUE(EndedByTheClock(g));
      EXPECT_NEAR(engine::Time::TimeSinceLevelLoad(), 10, 0.1);
    } else {
      EXPECT_FALSE(g.h.Outcome());
    }
  }
}

}  // namespace
