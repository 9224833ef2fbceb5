// "Elephant Hunt" played to its end: a hunter wins, in a world run and alone; nobody playing,
// or a player who only taps the sky and the bushes, never ends it (there is no way to lose).
#include "engine/core/time.h"
#include "level48_fixture.h"

using namespace l48;

TEST(Level48Play, AHunterWinsAndTheWorldRunHearsIt) {
  for (uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    Game g(seed);
    ASSERT_NE(g.level.Get(), nullptr);
    ASSERT_EQ(g.h.ChosenVariant(), "Easy");
    const int counters = static_cast<int>(g.level->HudItems.size());
    ASSERT_EQ(counters, 4);
    ASSERT_EQ(g.Hunt(counters), counters) << "seed " << seed;
    EXPECT_TRUE(g.level->_isHit);
    ASSERT_TRUE(g.h.StepUntilFinished(4)) << "seed " << seed;
    EXPECT_EQ(g.h.Outcome(), true);
    ASSERT_NE(g.h.Run(), nullptr);
    EXPECT_EQ(g.h.Run()->LatestResult, true);
    EXPECT_EQ(g.h.Run()->LatestWinResult, 0);
    // The dog is up and cheering when the level ends.
    ASSERT_NE(g.level->Dog.Get(), nullptr);
    EXPECT_NEAR(g.level->Dog->transform().Position().y, Level48Controller::kDogY, 1e-3f);
    EXPECT_TRUE(g.level->Dog->IsCheering()) << "seed " << seed;
  }
}

TEST(Level48Play, AloneItWinsAndPlaysAgain) {
  Game g(5, std::nullopt);
  ASSERT_EQ(g.Hunt(4), 4);
  ASSERT_TRUE(g.h.StepUntilFinished(4));
  EXPECT_EQ(g.h.Outcome(), true);
  EXPECT_EQ(g.h.Run(), nullptr);
  // A lone mini-game loads itself again.
  g.h.StepSeconds(3);
  auto* again = engine::FindObjectOfType<Level48Controller>();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, g.level.Get());
  EXPECT_FALSE(again->IsFinish());
}

TEST(Level48Play, NoTapsAndTapsBesideTheElephantsNeverEndIt) {
  struct Case {
    const char* who;
    bool tapsBeside;
  } cases[] = {{"nobody playing", false}, {"taps on the sky and the bushes", true}};
  for (const Case& c : cases) {
    Game g(9);
    int taps = 0;
    for (int second = 0; second < 120; ++second) {
      if (c.tapsBeside) {
        // The sky's corner opposite the counters and the middle of the bushes, where no elephant
        // is right now.
        for (Vec3 at : {Vec3{7.5f, -1, 0}, Vec3{0, -5.5f, 0}, Vec3{-6, 2, 0}}) {
          bool clear = true;
          for (Elephant48Controller* e : Elephants())
            if (Vec3::Distance(e->transform().Position(), at) < 2.5f) clear = false;
          if (!clear) continue;
          g.h.TapWorld(at);
          g.h.Step(2);
          ++taps;
        }
      }
      g.h.StepSeconds(1);
      ASSERT_FALSE(g.h.Outcome().has_value()) << c.who << ": ended after " << second << " s";
    }
    EXPECT_EQ(g.Filled(), 0) << c.who;
    EXPECT_FALSE(g.level->_isHit);
    if (c.tapsBeside) {
      EXPECT_GT(taps, 100);
    }
    // Two elephants every 5.5 s, the first pair after 1 s (the second of a pair up to 1 s
    // later); the escaped ones are gone again.
    const double t = engine::Time::TimeSinceLevelLoad();
    const int pairs = 1 + static_cast<int>((t - 1) / 5.5);
    EXPECT_GE(g.level->ElephantsMade(), 2 * pairs - 1) << c.who;
    EXPECT_LE(g.level->ElephantsMade(), 2 * pairs) << c.who;
    EXPECT_LE(Elephants().size(), 4u) << c.who;
  }
}
