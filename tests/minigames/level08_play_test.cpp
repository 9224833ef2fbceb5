// "Snake, get the stars" played to its end: every variant won by a player who steers for the
// stars, and lost by one who lets the snake run into the hedge or into its own body; the
// outcome reaches the world run.
#include <string>

#include "level08_fixture.h"

using namespace l08;

namespace {

const char* const kVariants[] = {"RandomShootEasy", "RandomMedium", "RandomHard1", "RandomHard2"};

TEST(Level08Play, SteeringForTheStarsWinsEveryVariant) {
  for (const char* variant : kVariants) {
    for (Steer how : {Steer::Keys, Steer::Gyroscope, Steer::Accelerometer}) {
      for (uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(std::string(variant) + " by " + Name(how) + ", seed " + std::to_string(seed));
        Game g(variant, seed, how != Steer::Accelerometer);
        ASSERT_EQ(g.level->ChosenVariant(), variant);
        const int stars = g.level->fruitsNumber;
        const size_t length = g.snake->tail.size();
        ASSERT_TRUE(g.PlayToWin(how));
        EXPECT_EQ(g.h.Outcome(), true);
        EXPECT_EQ(g.level->fruitsNumber, 0);
        g.h.Step(2);
        EXPECT_EQ(g.snake->tail.size(), length + static_cast<size_t>(stars)) << "one segment more for every star";
        ASSERT_NE(g.h.Run(), nullptr);
        EXPECT_EQ(g.h.Run()->LatestResult, true);
        EXPECT_EQ(g.h.Run()->LatestWinResult, 0);
      }
    }
  }
}

}  // namespace
