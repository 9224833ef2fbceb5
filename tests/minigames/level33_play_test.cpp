// "Jump" played to its end: every variant, steered every way, climbs to the star and wins; a
// player who slides the platforms away from under the cat loses; left alone the cat bounces on
// for ever. Each end reaches the world run once.
#include <string>

#include "level33_fixture.h"
#include "one_end.h"

using namespace l33;

namespace {

using steering::kSteering;
using steering::SteerCase;

TEST(Level33Play, ClimbingToTheStarWinsEveryVariantWhateverSteers) {
  for (const char* variant : kVariants) {
    for (const SteerCase& c : kSteering) {
      for (uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(std::string(variant) + ", " + Name(c.how) + (c.gyroscope ? " with" : " without") +
                     " a gyroscope, seed " + std::to_string(seed));
        Game g(variant, seed, c.gyroscope);
        ASSERT_TRUE(g.Climb(c.how));
        ExpectOneEndInTheRun(g.h, true, 0);
      }
    }
  }
}

TEST(Level33Play, SlidingThePlatformFromUnderTheCatLoses) {
  for (const char* variant : kVariants) {
    for (Steer how : {Steer::Keys, Steer::Accelerometer}) {
      for (int side : {-1, 1}) {
        SCOPED_TRACE(std::string(variant) + ", " + Name(how) + ", side " + std::to_string(side));
        Game g(variant, 4, how != Steer::Accelerometer);
        ASSERT_TRUE(g.Hold(how, side, 10));
        ExpectOneEndInTheRun(g.h, false, 0);
        EXPECT_LT(g.cat->transform().Position().y, g.CameraY()) << "lost at the bottom of the screen";
      }
    }
  }
}

TEST(Level33Play, LeftAloneTheCatBouncesOnForEver) {
  for (const char* variant : kVariants) {
    SCOPED_TRACE(variant);
    Game g(variant, 5);
    EXPECT_FALSE(g.h.StepUntilFinished(30));
    EXPECT_GT(g.cat->Bounces(), 15);
    // Still bouncing at the end, wherever a platform straight above took it.
    const int bounces = g.cat->Bounces();
    g.h.StepSeconds(3);
    EXPECT_GT(g.cat->Bounces(), bounces);
  }
}

}  // namespace
