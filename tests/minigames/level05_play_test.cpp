// "Control the bamboo sticks" played to its end: for each variant and each way of steering, a
// player who brings every gap level with the bird reaches the star and wins; one who sends the
// sticks up and keeps them there crashes into the first pair and loses. Either end reaches the
// world run once.
#include <algorithm>
#include <string>
#include <vector>

#include "level05_fixture.h"

using namespace l05;

namespace {

using steering::kSteering;
using steering::SteerCase;
const char* const kVariants[] = {"FlappyEasy", "Flappy"};

int Finishes(const MiniGameHarness& h) {
  return static_cast<int>(std::count_if(h.Events().begin(), h.Events().end(),
                                        [](const std::string& e) { return e.rfind("finished with ", 0) == 0; }));
}

// Plays on past the end until the transition scene: it must be loaded exactly once.
int TransitionsAfterTheEnd(Game& g) {
  int loads = 0;
  std::string was = "Level05";
  for (int i = 0; i < 240 && was == "Level05"; ++i) {
    g.h.Key(engine::Keys::D, i % 40 < 20);
    g.h.Step();
    const std::string now = engine::Engine::Get().ActiveSceneName();
    loads += now != was && now == BaseController::CutSceneTutorialTransitionName;
    was = now;
  }
  return loads;
}

TEST(Level05Play, FlyingThroughEveryGapReachesTheStarAndWins) {
  for (const char* variant : kVariants) {
    for (const SteerCase& c : kSteering) {
      for (uint64_t seed : {1, 2}) {
        SCOPED_TRACE(std::string(variant) + ", " + Name(c.how) + (c.gyroscope ? " with" : " without") +
                     " a gyroscope, seed " + std::to_string(seed));
        Game g(variant, seed, c.gyroscope);
        ASSERT_EQ(g.h.ChosenVariant(), variant);
        ASSERT_TRUE(g.PlayToTheEnd(c.how));
        EXPECT_EQ(g.h.Outcome(), true);
        EXPECT_GT(engine::Time::TimeSinceLevelLoad(), 8) << "the star is five or six pairs away";
        EXPECT_EQ(g.h.FinalCount(), 0);
        // The star of the fifth (sixth) pair: the bird passed the pairs before it.
        const int starPair = std::string(variant) == "FlappyEasy" ? 5 : 6;
        EXPECT_GE(g.level->_countPipe, starPair);
        const std::vector<Pipe05Controller*> left = g.level->Pipes();
        const float birdX = g.bird->transform().Position().x;
        const int behind = static_cast<int>(
            std::count_if(left.begin(), left.end(), [&](Pipe05Controller* p) { return p->transform().Position().x < birdX; }));
        EXPECT_EQ(g.level->PairsRemoved() + behind, starPair - 1)
            << "the bird flew past every pair before the star's";
        ASSERT_NE(g.h.Run(), nullptr);
        EXPECT_EQ(g.h.Run()->LatestResult, true);
        EXPECT_EQ(g.h.Run()->LatestWinResult, 0);
        EXPECT_EQ(TransitionsAfterTheEnd(g), 1);
        EXPECT_EQ(Finishes(g.h), 1);
      }
    }
  }
}

TEST(Level05Play, SticksSentUpAndKeptThereCrashTheBirdIntoTheFirstPair) {
  for (const char* variant : kVariants) {
    for (const SteerCase& c : kSteering) {
      SCOPED_TRACE(std::string(variant) + ", " + Name(c.how) + (c.gyroscope ? " with" : " without") + " a gyroscope");
      Game g(variant, 3, c.gyroscope);
      ASSERT_TRUE(g.HoldUp(c.how));
      EXPECT_EQ(g.h.Outcome(), false);
      EXPECT_EQ(g.level->PairsRemoved(), 0) << "it crashed into the first pair";
      // Head down, and it stops flapping: it drops out of the picture.
      EXPECT_NEAR(std::abs(g.bird->transform().EulerAngles().z), 180, 1);
      const int flaps = g.bird->Flaps();
      g.h.StepSeconds(0.5f);
      EXPECT_EQ(g.bird->Flaps(), flaps);
      ASSERT_NE(g.h.Run(), nullptr);
      EXPECT_EQ(g.h.Run()->LatestResult, false);
      EXPECT_EQ(TransitionsAfterTheEnd(g), 1);
      EXPECT_EQ(Finishes(g.h), 1);
    }
  }
}

TEST(Level05Play, AloneItReplaysItselfAfterTheEnd) {
  Game g("FlappyEasy", 4, true, std::nullopt);
  ASSERT_TRUE(g.HoldUp(Steer::Keys));
  EXPECT_EQ(g.h.Outcome(), false);
  g.h.StepSeconds(4);
  EXPECT_EQ(engine::Engine::Get().ActiveSceneName(), "Level05");
  auto* fresh = engine::FindObjectOfType<Level05Controller>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->IsFinish());
}

}  // namespace
