// The hurdle race played through: a player who clears every hurdle, one who knocks some over,
// and one who never taps, in both variants, in a world run and on their own.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "tests/minigames/level15_fixture.h"

using namespace l15;

TEST(Level15Play, ClearingEveryHurdleWinsAtTheFinishTwelveAfterTheThirdAndTheRunHearsIt) {
  for (const char* variant : kVariants) {
    for (uint64_t seed : {1, 2, 3}) {
      Race race(variant, seed);
      ASSERT_EQ(race.h.ChosenVariant(), variant);
      ASSERT_TRUE(race.PlayJumping(40)) << variant << " seed " << seed;
      EXPECT_EQ(race.h.Outcome(), true);
      EXPECT_EQ(race.level->HurdlesPlaced(), 3);
      // Three hurdles, none knocked over, and the finish line 12 after the last of them.
      std::vector<float> hurdles = race.HurdleXs();
      ASSERT_EQ(hurdles.size(), 3u);
      std::vector<SceneObject*> finish = race.Placed("Finish");
      ASSERT_EQ(finish.size(), 3u);
      for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(finish[i]->transform().Position().x,
                        hurdles.back() + Level15Controller::kHurdleSpacing + Level15Controller::kFinishSpacing * i);
      LevelManagement2* run = race.h.Run();
      ASSERT_NE(run, nullptr);
      EXPECT_EQ(run->LatestResult, std::optional<bool>(true));
      EXPECT_EQ(run->LatestWinResult, 0);
      // A race of a few seconds.
      EXPECT_LT(engine::Time::TimeSinceLevelLoad(), 15);
    }
  }
}

TEST(Level15Play, AKnockedHurdleMeansTwoMoreBeforeTheFinish) {
  struct Case {
    std::vector<int> knock;
    int hurdles;  // placed before the finish line
  };
  // Hurdles are placed well ahead: the next one is already out when a hurdle is hit, and the
  // count starts again at 1 from there. Once the finish line is out, a knock changes nothing.
  const Case cases[] = {{{0}, 4}, {{1}, 5}, {{0, 1}, 5}, {{2}, 3}, {{1, 2}, 6}, {{0, 2, 4}, 8}};
  for (const char* variant : kVariants) {
    for (const Case& c : cases) {
      Race race(variant, 4);
      ASSERT_TRUE(race.PlayJumping(80, c.knock)) << variant;
      EXPECT_EQ(race.h.Outcome(), true);
      EXPECT_EQ(race.level->HurdlesPlaced(), c.hurdles) << variant << ", " << c.knock.size() << " knocked";
      EXPECT_EQ(static_cast<int>(race.HurdleXs().size()), c.hurdles - static_cast<int>(c.knock.size()));
      EXPECT_EQ(race.h.Run()->LatestResult, std::optional<bool>(true));
    }
  }
}

TEST(Level15Play, APlayerWhoNeverTapsRunsOnForEverAndNeverFinishes) {
  for (const char* variant : kVariants) {
    for (bool inRun : {true, false}) {
      Race race(variant, 5, inRun ? std::optional<WorldRunContext>(WorldRunContext{}) : std::nullopt);
      // Past the level's declared 99 s: the variant's own result, with no limit, is in force.
      EXPECT_FALSE(race.h.StepUntilFinished(110)) << variant;
      EXPECT_FALSE(race.level->_isFinish);
      EXPECT_LE(race.level->_count, 2);
      EXPECT_TRUE(race.HurdleXs().size() <= 2u) << "hurdles left standing";
      EXPECT_GT(race.level->HurdlesPlaced(), 30);
      // Still on the track, still running.
      EXPECT_NEAR(race.RunnerY(), -2.0f, 0.05f);
      EXPECT_GT(race.runner->_currentSpeed, 0);
      if (inRun) { EXPECT_FALSE(race.h.Run()->LatestResult.has_value()); }
    }
  }
}

TEST(Level15Play, OnItsOwnTheRaceStartsAgainAfterTheFinish) {
  Race race("Easy", 6, std::nullopt);
  ASSERT_TRUE(race.PlayJumping(40));
  EXPECT_EQ(race.h.Outcome(), true);
  race.h.StepSeconds(1);
  EXPECT_EQ(engine::Engine::Get().ActiveSceneName(), "Level15");
  auto* again = engine::FindObjectOfType<Level15Controller>();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->IsFinish());
  EXPECT_EQ(again->HurdlesPlaced(), 1);
}
