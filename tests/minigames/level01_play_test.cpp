// "Get the star" played to its end: a player who hops toward the star wins every variant, in a
// world run and alone; players who steer into the thorns or off the side lose; nobody playing
// never ends it (there is no time limit) and the cat bounces on the spot.
#include "engine/core/time.h"
#include "level01_fixture.h"

using namespace l01;

TEST(Level01Play, AHopperWinsEveryVariantAndTheWorldRunHearsIt) {
  for (const char* variant : kVariants)
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      Game g(variant, seed);
      ASSERT_EQ(g.h.ChosenVariant(), variant);
      ASSERT_TRUE(g.GoForTheStar(20)) << variant << " seed " << seed;
      EXPECT_EQ(g.h.Outcome(), true) << variant << " seed " << seed;
      ASSERT_NE(g.h.Run(), nullptr);
      EXPECT_EQ(g.h.Run()->LatestResult, true);
      EXPECT_EQ(g.h.Run()->LatestWinResult, 0);
      // The star is taken.
      g.h.Step();
      EXPECT_EQ(g.level->Goal(), nullptr) << variant << " seed " << seed;
    }
}

TEST(Level01Play, AloneItWinsAndPlaysAgain) {
  for (const char* variant : kVariants) {
    Game g(variant, 4, std::nullopt);
    ASSERT_TRUE(g.GoForTheStar(20)) << variant;
    EXPECT_EQ(g.h.Outcome(), true);
    EXPECT_EQ(g.h.Run(), nullptr);
    g.h.StepSeconds(3);
    auto* again = engine::FindObjectOfType<Level01Controller>();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, g.level.Get());
    EXPECT_FALSE(again->IsFinish());
  }
}

TEST(Level01Play, SteeringIntoTheThornsOrOffTheSideLoses) {
  struct Case {
    const char* who;
    bool intoTheGap;  // else off the side away from the star
  } cases[] = {{"into the thorns", true}, {"off the side", false}};
  for (const char* variant : kVariants)
    for (const Case& c : cases)
      for (uint64_t seed = 1; seed <= 6; ++seed) {
        Game g(variant, seed);
        g.h.Step();
        ASSERT_TRUE(g.StarAt());
        const float away = g.StarAt()->x > 0 ? -1.0f : 1.0f;  // the side without the star
        // The gap beside the island the star is not on; the far edge of the world.
        const float gap = std::string(variant) == "DoublePlatforms" ? -0.5f : 4.5f * away;
        const bool ended = c.intoTheGap ? g.SteerTo(gap, 15) : g.HopTo(40 * away, 15, false);
        ASSERT_TRUE(ended) << variant << " " << c.who << " seed " << seed;
        EXPECT_EQ(g.h.Outcome(), false) << variant << " " << c.who << " seed " << seed;
        ASSERT_NE(g.h.Run(), nullptr);
        EXPECT_EQ(g.h.Run()->LatestResult, false);
        const Vec3 at = g.CatAt();
        if (c.intoTheGap) {
          EXPECT_LT(at.y, 0) << variant << " seed " << seed << ": lost above the thorns";
        } else {
          EXPECT_GT(at.x * away, 10.5f) << variant << " seed " << seed << ": lost before the edge";
        }
        EXPECT_TRUE(g.StarAt().has_value()) << "a lost game keeps its star";
      }
}

TEST(Level01Play, WithoutTiltTheCatBouncesOnTheSpotAndNothingEnds) {
  for (const char* variant : kVariants)
    for (uint64_t seed : {1, 2, 3}) {
      Game g(variant, seed);
      g.h.Step(2);
      ASSERT_NE(g.Cat(), nullptr);
      const Vec3 start = g.CatAt();
      float low = start.y, high = start.y;
      for (int second = 0; second < 60; ++second) {
        for (int f = 0; f < 60; ++f) {
          g.h.Step();
          low = std::min(low, g.CatAt().y);
          high = std::max(high, g.CatAt().y);
        }
        ASSERT_FALSE(g.h.Outcome().has_value()) << variant << ": ended after " << second << " s";
      }
      EXPECT_NEAR(g.CatAt().x, start.x, 1e-3f) << variant;
      EXPECT_GT(g.Cat()->Jumps(), 30) << variant;  // a bounce takes about 1.5 s
      // It lands on its island and rises well above where it appeared.
      EXPECT_GT(low, Level01Controller::kPlatformY) << variant;
      EXPECT_GT(high, start.y + 1.5f) << variant;
      EXPECT_TRUE(g.Cat()->ShowsCenter()) << variant << ": turned without a tilt";
      EXPECT_EQ(g.Cat()->_direction, DirectionMovement::Right);
    }
}
