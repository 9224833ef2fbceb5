// "Get the stars" played to its end: every variant won by a player who steers for the stars
// by each way of steering, and lost by one who lets the cat run into the hedge or into its
// dogs; the outcome reaches the world run, once.
#include <string>

#include "level43_fixture.h"
#include "one_end.h"

using namespace l43;

namespace {

const char* const kVariants[] = {"RandomShootEasy", "RandomMedium", "RandomHard1", "RandomHard2"};

TEST(Level43Play, SteeringForTheStarsWinsEveryVariant) {
  for (const char* variant : kVariants) {
    for (const steering::SteerCase& how : steering::kSteering) {
      for (uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(std::string(variant) + " by " + Name(how.how) + (how.gyroscope ? "" : " without a gyroscope") +
                     ", seed " + std::to_string(seed));
        Game g(variant, seed, how.gyroscope);
        ASSERT_EQ(g.level->ChosenVariant(), variant);
        ASSERT_EQ(g.cat->HasGyroscope, how.gyroscope);
        ASSERT_TRUE(g.PlayToWin(how.how));
        ExpectOneEndInTheRun(g.h, true);
        EXPECT_EQ(g.level->fruitsNumber, 0);
        EXPECT_EQ(g.h.Run()->LatestWinResult, 0);
      }
    }
  }
}

// The losses: a cat left to run straight on crosses the yard into the hedge; one that turns
// back into its own line meets a dog. Either way it stops where it was caught and the end
// reaches the world run once.
TEST(Level43Play, TheHedgeOrADogStopsTheCatAndLoses) {
  enum class Way { Straight, IntoTheDogs };
  for (const char* variant : kVariants) {
    for (Way way : {Way::Straight, Way::IntoTheDogs}) {
      SCOPED_TRACE(std::string(variant) + (way == Way::Straight ? " straight on" : " into the dogs"));
      Game g(variant, 7, true);
      g.HideStars();  // nothing else ends the game first
      int frames = 0;
      if (way == Way::IntoTheDogs) {
        // Far enough in for the whole line to be on the lawn, then hard round, back into it.
        g.h.StepSeconds(1.2f);
        for (; frames < 10 * 60 && !g.h.Outcome(); ++frames) g.Frame(Steer::Keys, kKeyTurn);
      } else {
        for (; frames < 20 * 60 && !g.h.Outcome(); ++frames) g.Frame(Steer::Keys, 0);
      }
      ExpectOneEndInTheRun(g.h, false);
      EXPECT_TRUE(g.cat->IsDead());
      const Walls w = *WallsOf(g.level);
      const Vec2 nose = g.NoseAt();
      const bool atHedge = nose.x < w.left + 0.4f || nose.x > w.right - 0.4f || nose.y < w.bottom + 0.4f ||
                           nose.y > w.top - 0.4f;
      EXPECT_EQ(atHedge, way == Way::Straight);
      if (way == Way::IntoTheDogs) { EXPECT_LT(frames, 3 * 60) << "a turn on the spot closes on the line"; }
      const Vec3 caughtAt = g.CatAt();
      for (int i = 0; i < 20 && engine::Engine::Get().ActiveSceneName() == "Level43" && g.cat.Alive(); ++i) {
        g.Frame(Steer::Keys, kKeyTurn);
        EXPECT_EQ(g.CatAt(), caughtAt) << "a caught cat moved";
      }
    }
  }
}

TEST(Level43Play, AloneItReplaysItselfAfterTheEnd) {
  Game g("RandomShootEasy", 8, true, std::nullopt);
  ASSERT_TRUE(g.PlayToWin(Steer::Keys));
  EXPECT_EQ(g.h.Outcome(), true);
  g.h.StepSeconds(4);
  EXPECT_EQ(engine::Engine::Get().ActiveSceneName(), "Level43");
  auto* fresh = engine::FindObjectOfType<Level43Controller>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->IsFinish());
  EXPECT_GT(fresh->fruitsNumber, 0);
}

}  // namespace
