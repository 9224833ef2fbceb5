// "Burst the bubbles" played to its end: a quick player wins every star variant, in a world run
// and alone; nobody playing, or a player who stops, loses every variant; the endless variant
// never hides a goal and scores the bubbles burst.
#include "engine/core/time.h"
#include "level52_fixture.h"

using namespace l52;

namespace {

struct Star {
  const char* variant;
  int firstGoal;  // the first bubble that hides the goal
};
constexpr Star kStarVariants[] = {{"Easy", 16}, {"Medium", 18}, {"Hard", 20}};

}  // namespace

TEST(Level52Play, AQuickPlayerFindsTheGoalAndTheWorldRunHearsIt) {
  for (const Star& v : kStarVariants)
    for (uint64_t seed : {1, 2, 3}) {
      Game g(v.variant, seed);
      ASSERT_EQ(g.h.ChosenVariant(), v.variant);
      const int burst = g.Burst(10);
      ASSERT_EQ(g.h.Outcome(), true) << v.variant << " seed " << seed;
      // Bursts go oldest first, so the goal is found only once the first goal bubble is burst.
      EXPECT_GE(burst, v.firstGoal) << v.variant << " seed " << seed;
      EXPECT_GE(g.level->_layerCount, v.firstGoal);
      ASSERT_NE(g.h.Run(), nullptr);
      EXPECT_EQ(g.h.Run()->LatestResult, true);
      EXPECT_EQ(g.h.Run()->LatestWinResult, 0);
      EXPECT_TRUE(engine::Find("goal")) << "no star where the goal bubble was";
      // Nothing grows on after the win.
      for (Bubble52Controller* b : Bubbles()) EXPECT_FALSE(b->IsGrowing());
    }
}

TEST(Level52Play, AloneItWinsAndPlaysAgain) {
  MiniGameHarness h(HarnessOptions::For("Level52").WithVariant("Easy").WithSeed(4).Alone());
  engine::Ref<Level52Controller> level = h.ControllerAs<Level52Controller>();
  for (int f = 0; f < 60 * 30 && !h.Outcome(); ++f) {
    std::vector<Bubble52Controller*> on = Bubbles();
    if (f % 10 == 0 && !on.empty()) h.TapWorld(on.front()->transform().Position());
    h.Step();
  }
  ASSERT_EQ(h.Outcome(), true);
  EXPECT_EQ(h.Run(), nullptr);
  h.StepSeconds(1);
  auto* again = engine::FindObjectOfType<Level52Controller>();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, level.Get());
  EXPECT_FALSE(again->IsFinish());
}

TEST(Level52Play, NobodyPlayingLosesWhenTheFirstBubbleIsFullyGrown) {
  // The first bubble comes after one interval, waits half a second and grows for five.
  struct Case {
    const char* variant;
    float interval;
  } cases[] = {{"Easy", 0.24f}, {"Medium", 0.21f}, {"Hard", 0.18f}, {"Special", 0.2f}};
  for (const Case& c : cases) {
    Game g(c.variant, 5);
    ASSERT_TRUE(g.h.StepUntilFinished(8)) << c.variant;
    EXPECT_EQ(g.h.Outcome(), false) << c.variant;
    EXPECT_NEAR(engine::Time::TimeSinceLevelLoad(), c.interval + 5.5, 2.5 / 60) << c.variant;
    EXPECT_EQ(g.h.Run()->LatestResult, false);
    EXPECT_EQ(g.h.Run()->LatestWinResult, 0);
  }
}

TEST(Level52Play, AFastPlayerNeverMeetsAGoalInTheEndlessVariantAndScoresHisBursts) {
  Game g("Special", 6);
  const int burst = g.Burst(8, 60);
  ASSERT_EQ(burst, 60);
  EXPECT_FALSE(g.h.Outcome().has_value()) << "the endless variant ended while the player kept up";
  EXPECT_FALSE(engine::Find("goal"));
  for (Bubble52Controller* b : Bubbles()) EXPECT_FALSE(b->IsStar());
  // He stops: the next bubble to grow full ends it, scored by what he burst.
  ASSERT_TRUE(g.h.StepUntilFinished(7));
  EXPECT_EQ(g.h.Outcome(), false);
  EXPECT_EQ(g.h.Run()->LatestWinResult, 60);
  EXPECT_EQ(g.h.FinalCount(), 60);
}
