// A new player's first worlds: the main menu, the introduction, the tilt help and every
// mini-game of world "1", or the touch help and every mini-game of world "4", all through the
// real game, each mini-game won by a player reading its screen; the world ends completed in the
// saved progress.
#include <gtest/gtest.h>

#include <ostream>

#include "game/CutScenes/Menu/Menu.h"
#include "game/CutScenes/Story.h"
#include "game/CutScenes/Tutorial/HelpTilt.h"
#include "game/Levels/LevelManagement2.h"
#include "world_play.h"
#include "tests/flow/flow_fixture.h"

using namespace game;

namespace {

using namespace worlds;

struct Start {
  const char* who;
  bool gyroscope;
  std::vector<std::string> completed;  // saved progress before the menu opens
  const char* help;                    // the hub's help button, its scene, then the world
  const char* helpScene;
  const char* world;
  std::vector<std::string> Story::*games;
  friend void PrintTo(const Start& s, std::ostream* os) { *os << s.who; }
};

// On a phone with a gyroscope the road runs 0, 1, 2, 3, 4; without one the touch help and world
// "4" are open from the start and the tilt worlds wait.
const Start kStarts[] = {
    {"NewPlayerWithAGyroscope", true, {}, "0", "HelpTilt", "1", &Story::World1},
    {"NewPlayerWithoutAGyroscope", false, {}, "3", "HelpTouch", "4", &Story::World4},
    {"GyroscopePlayerBackFromWorldTwo", true, {"0", "1", "2"}, "3", "HelpTouch", "4", &Story::World4},
};

class TutorialWorlds : public ::testing::TestWithParam<Start> {};

TEST_P(TutorialWorlds, FromTheMenuThroughTheHelpEveryMiniGameIsWonAndTheWorldCompleted) {
  const Start& s = GetParam();
  auto app = flow::MakeDevice(s.gyroscope);
  if (!s.completed.empty()) flow::SeedProgress(s.completed);
  app->engine().LoadSceneNow("Menu");
  app->Step(30);
  engine::Ref<Menu> menu = engine::FindObjectOfType<Menu>();
  ASSERT_TRUE(menu);
  app->TapWorld(menu->PlayButton->transform().Position());
  ASSERT_TRUE(app->StepUntil([] { return flow::ActiveScene() == "Story"; }, 60 * 40)) << "the introduction ends in the hub";

  TapWorldButton(*app, s.help);
  ReadHelp(*app, s.helpScene);
  ASSERT_NE(Hub(), nullptr);
  const std::vector<std::string> games = Hub()->*s.games;
  ASSERT_EQ(games.size(), 3u);
  TapWorldButton(*app, s.world);
  ASSERT_EQ(flow::ActiveScene(), BaseController::CutSceneTutorialTransitionName);
  WorldPlayed played = PlayWorld(*app);
  ASSERT_EQ(played.end, "Story");
  EXPECT_EQ(played.games, games) << "the tutorial worlds play in their order";
  EXPECT_EQ(played.won, std::vector<bool>(games.size(), true)) << "every mini-game won";
  GameData progress = GameDataHelper::LoadFile();
  EXPECT_TRUE(progress.CompletedWorlds.Contains(s.help));
  EXPECT_TRUE(progress.CompletedWorlds.Contains(s.world));
}

INSTANTIATE_TEST_SUITE_P(Starts, TutorialWorlds, ::testing::ValuesIn(kStarts),
                         [](const ::testing::TestParamInfo<Start>& p) { return std::string(p.param.who); });

}  // namespace
