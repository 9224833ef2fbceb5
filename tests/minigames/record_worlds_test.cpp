// The record worlds of one mini-game from the hub: the panel "!", the world's button, one life.
// Each mini-game's winning player plays a while and then lets go, so the first loss ends the run
// with a score, saved as the world's record.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "game/CutScenes/Story.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Models/GameDataHelper.h"
#include "pilots.h"
#include "tests/flow/flow_fixture.h"
#include "world_play.h"

using namespace game;

namespace {

struct RecordWorld {
  const char* button;
  const char* scene;
  bool fromOneGame;  // the score is the mini-game's own count, not the games won
  bool afterWorld6 = false;  // its button opens once world "6" is completed
  friend void PrintTo(const RecordWorld& w, std::ostream* os) { *os << w.button; }
};

// "cup" has its own test (tests/flow): an idle player never ends its cups game, so it needs a
// player that picks a wrong cup.
const RecordWorld kWorlds[] = {
    {"math", "Level21", true}, {"lr", "Level35", false},
    {"bubble", "Level52", true}, {"loose", "Level40", true}, {"smash", "Level45", true}, {"platform", "Level44", true, true},
    {"eat", "Level42", true, true},
    {"crush", "Level36", true, true},
};

class RecordWorlds : public ::testing::TestWithParam<RecordWorld> {};

TEST_P(RecordWorlds, PlayedUntilTheFirstLossTheScoreIsSavedAsTheRecord) {
  const RecordWorld& w = GetParam();
  auto app = flow::MakeDevice(true, {}, 1280, 3);
  std::vector<std::string> completed{"0", "1", "2", "3", "4", "5"};
  if (w.afterWorld6) completed.push_back("6");
  flow::SeedProgress(completed);
  app->engine().LoadSceneNow("Story");
  worlds::TapWorldButton(*app, "!");
  game::ButtonUi* button = worlds::Hub()->FindButton(w.button);
  ASSERT_NE(button, nullptr);
  app->TapWorld(button->transform().Position());
  app->Step(3);
  ASSERT_EQ(flow::ActiveScene(), BaseController::CutSceneTutorialTransitionName);

  pilots::Pilot pilot = pilots::WinnerFor(w.scene);
  ASSERT_TRUE(pilot);
  std::vector<std::string> games;
  std::string previous;
  int wins = 0, frames = 0;
  BaseLevelController* counted = nullptr;
  for (int f = 0; f < 60 * 240 && flow::ActiveScene() != "Story"; ++f) {
    const std::string now = flow::ActiveScene();
    if (now != previous && flow::IsMiniGame(now)) games.push_back(now), frames = 0;
    previous = now;
    if (flow::IsMiniGame(now)) {
      auto* level = engine::FindObjectOfType<BaseLevelController>();
      if (level && level->IsFinish() && level != counted && level->FinishSuccess && *level->FinishSuccess)
        ++wins, counted = level;
      // One win, or eight seconds of a game that a perfect player never ends; then hands off.
      if (wins == 0 && frames < 60 * 8) pilot(*app);
      ++frames;
    }
    app->Step();
  }
  ASSERT_EQ(flow::ActiveScene(), "Story") << "one life: a loss ends the run";
  ASSERT_FALSE(games.empty());
  EXPECT_TRUE(std::all_of(games.begin(), games.end(), [&](const std::string& g) { return g == w.scene; }));
  if (!w.fromOneGame) { EXPECT_GE(games.size(), 2u) << "won once, lost the next"; }
  const GameData saved = GameDataHelper::LoadFile();
  ASSERT_TRUE(saved.Records.has_value()) << "no record saved";
  EXPECT_GE(saved.Records->TryGetValue(w.button).value_or(0), 1);
  EXPECT_FALSE(saved.CompletedWorlds.Contains(w.button));
}

INSTANTIATE_TEST_SUITE_P(Hub, RecordWorlds, ::testing::ValuesIn(kWorlds),
                         [](const ::testing::TestParamInfo<RecordWorld>& p) { return std::string(p.param.button); });

}  // namespace
