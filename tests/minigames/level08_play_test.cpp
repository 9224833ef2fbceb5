// "Snake, get the stars" played to its end: every variant won by a player who steers for the
// stars, and lost by one who lets the snake run into the hedge or into its own body; the
// outcome reaches the world run.
#include <algorithm>
#include <string>

#include "engine/render/flipbook.h"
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

namespace {

// The losses: a snake left to go straight reaches the hedge across the lawn; one that keeps
// turning as hard as it can closes its circle on its own body. Either way it stops where it
// died, the end goes to the world run, and it ends once.
TEST(Level08Play, TheHedgeOrItsOwnBodyStopsTheSnakeAndLoses) {
  enum class Way { Straight, Circle };
  for (const char* variant : kVariants) {
    for (Way way : {Way::Straight, Way::Circle}) {
      SCOPED_TRACE(std::string(variant) + (way == Way::Straight ? " straight on" : " in a circle"));
      Game g(variant, 7, true);
      if (way == Way::Circle) g.h.StepSeconds(0.6f);  // past the time it cannot die
      // The stars are moved out of its way, so nothing else ends the game first.
      for (SceneObject* s : Stars()) s->SetActive(false);
      int frames = 0;
      for (; frames < 20 * 60 && !g.h.Outcome(); ++frames) g.Frame(Steer::Keys, way == Way::Circle ? kKeyTurn : 0);
      ASSERT_EQ(g.h.Outcome(), false);
      EXPECT_TRUE(g.snake->IsDead());
      if (way == Way::Circle) { EXPECT_LT(frames, 2 * 60) << "one loop closes on the body"; }
      std::optional<Walls> w = WallsOf(g.level);
      ASSERT_TRUE(w);
      const Vec3 nose = g.NoseAt();
      const bool atHedge = nose.x < w->left + 0.3f || nose.x > w->right - 0.3f || nose.y < w->bottom + 0.3f ||
                           nose.y > w->top - 0.3f;
      EXPECT_EQ(atHedge, way == Way::Straight);
      const Vec3 diedAt = g.HeadAt();
      auto* explosion = engine::FindObjectOfType<engine::FlipbookAnimation>();
      ASSERT_NE(explosion, nullptr) << "no effect where the snake died";
      EXPECT_LT(Vec2::Distance(explosion->transform().Position().xy(), diedAt.xy()), 1e-3f);
      for (int i = 0; i < 20; ++i) g.Frame(Steer::Keys, kKeyTurn);
      if (engine::Engine::Get().ActiveSceneName() == "Level08" && g.snake.Alive()) {
        EXPECT_EQ(g.HeadAt(), diedAt) << "a dead snake moved"; }
      ASSERT_NE(g.h.Run(), nullptr);
      EXPECT_EQ(g.h.Run()->LatestResult, false);
      EXPECT_EQ(std::count_if(g.h.Events().begin(), g.h.Events().end(),
                              [](const std::string& e) { return e.rfind("finished with ", 0) == 0; }),
                1);
    }
  }
}

TEST(Level08Play, AloneItReplaysItselfAfterTheEnd) {
  Game g("RandomShootEasy", 8, true, std::nullopt);
  ASSERT_TRUE(g.PlayToWin(Steer::Keys));
  EXPECT_EQ(g.h.Outcome(), true);
  g.h.StepSeconds(4);
  EXPECT_EQ(engine::Engine::Get().ActiveSceneName(), "Level08");
  auto* fresh = engine::FindObjectOfType<Level08Controller>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->IsFinish());
}

}  // namespace
