// "Tilt the platforms" played to its end: every variant won by a player who rolls the ball
// into the open baskets, however they steer, and lost by one who rolls it the wrong way; the
// outcome reaching the world run.
#include <algorithm>
#include <string>

#include "level27_fixture.h"
#include "one_end.h"

using namespace l27;

namespace {

const steering::SteerCase kSteering[] = {
    {Steer::Keys, true},            // the desktop, and a phone with a gyroscope, with A and D
    {Steer::Gyroscope, true},       // a phone turned
    {Steer::Accelerometer, false},  // a phone without a gyroscope, tilted
};

TEST(Level27Play, RollingTheBallIntoTheOpenBasketsWinsEveryVariantWhateverSteers) {
  for (const char* variant : kVariants) {
    for (const steering::SteerCase& c : kSteering) {
      for (uint64_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(std::string(variant) + ", " + Name(c.how) + ", seed " + std::to_string(seed));
        Game g(variant, seed, c.gyroscope);
        ASSERT_EQ(g.main->HasGyroscope, c.gyroscope);
        ASSERT_TRUE(g.PlayToWin(c.how));
        ExpectOneEndInTheRun(g.h, true);
        const int balls = std::string(variant) == "Medium" ? 2 : 1;
        EXPECT_EQ(g.level->BallsCreated(), balls);
      }
    }
  }
}

TEST(Level27Play, RollingTheBallWhereNoBasketWaitsLosesEveryVariant) {
  // Easy: the side without a basket. Medium: the first ball into the left basket, the second
  // there again, where the filled basket no longer stands.
  for (const char* variant : kVariants) {
    for (const steering::SteerCase& c : kSteering) {
      for (uint64_t seed : {1, 2}) {
        SCOPED_TRACE(std::string(variant) + ", " + Name(c.how) + ", seed " + std::to_string(seed));
        Game g(variant, seed, c.gyroscope);
        const bool medium = std::string(variant) == "Medium";
        const float side = medium ? -1 : -g.OpenSide();
        ASSERT_TRUE(g.PlayTowards(c.how, side));
        ExpectOneEndInTheRun(g.h, false);
        EXPECT_EQ(g.level->BallsCreated(), medium ? 2 : 1);
        EXPECT_LT(g.BallAt().y, g.level->GetBorderBottom()->transform().Position().y) << "lost before it fell out";
      }
    }
  }
}

}  // namespace
