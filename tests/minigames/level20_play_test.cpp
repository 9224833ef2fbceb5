// "Roll on the road" played to its end: following the road wins every variant however the ball
// is steered, the win reaching the world run; leaving the road loses.
#include <string>

#include "level20_fixture.h"

using namespace l20;

namespace {

using steering::kSteering;
using steering::SteerCase;

TEST(Level20Play, FollowingTheRoadWinsEveryVariantWhateverSteersIt) {
  for (const char* variant : {"Easy", "Medium", "Hard"}) {
    for (const SteerCase& c : kSteering) {
      for (uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(std::string(variant) + ", " + Name(c.how) + (c.gyroscope ? " with" : " without") +
                     " a gyroscope, seed " + std::to_string(seed));
        Game g(variant, seed, c.gyroscope);
        ASSERT_EQ(g.ball->HasGyroscope, c.gyroscope);
        ASSERT_TRUE(g.Drive(c.how));
        EXPECT_EQ(g.h.Outcome(), true) << "lost at (" << g.BallAt().x << ", " << g.BallAt().y << ")";
        ASSERT_NE(g.h.Run(), nullptr);
        EXPECT_EQ(g.h.Run()->LatestResult, true);
        EXPECT_EQ(g.h.Run()->LatestWinResult, 0);
      }
    }
  }
}

}  // namespace

namespace {

TEST(Level20Play, LeavingTheRoadLosesEveryVariant) {
  // Holding a turn one way rolls the ball in a small circle over the road's edge.
  for (const char* variant : {"Easy", "Medium", "Hard"}) {
    for (const SteerCase& c : kSteering) {
      SCOPED_TRACE(std::string(variant) + ", " + Name(c.how) + (c.gyroscope ? " with" : " without") + " a gyroscope");
      Game g(variant, 4, c.gyroscope);
      for (int i = 0; i < 10 * 60 && !g.h.Outcome(); ++i) {
        SteerTo(g.h.App(), *g.ball, c.how, g.ball->_currentAngle + 90);
        g.h.Step();
      }
      ASSERT_EQ(g.h.Outcome(), false);
      EXPECT_LT(g.BallAt().y, 8) << "off the road in its first pieces";
      ASSERT_NE(g.h.Run(), nullptr);
      EXPECT_EQ(g.h.Run()->LatestResult, false);
    }
  }
}

}  // namespace
