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
#include "pilots.h"
#include "tests/flow/flow_fixture.h"

using namespace game;

namespace {

Story* Hub() { return engine::FindObjectOfType<Story>(); }

// Waits for the hub, then taps the button of `world` as a finger would.
void TapWorldButton(engine::HeadlessApp& app, const std::string& world) {
  ASSERT_TRUE(app.StepUntil([] { return flow::ActiveScene() == "Story" && Hub(); }, 60 * 10));
  app.Step(150);  // the buttons have come in
  ButtonUi* button = Hub()->FindButton(world);
  ASSERT_NE(button, nullptr) << world;
  app.TapWorld(button->transform().Position());
  app.Step(3);
}

// A help scene: wait until it takes a touch, touch, and be back in the hub.
void ReadHelp(engine::HeadlessApp& app, const std::string& scene) {
  ASSERT_TRUE(app.StepUntil([&] { return flow::ActiveScene() == scene; }, 60 * 5)) << scene;
  ASSERT_TRUE(app.StepUntil(
      [] {
        auto* help = engine::FindObjectOfType<HelpScene>();
        return help && help->CanBeTouched();
      },
      60 * 10));
  app.Step(30);
  app.TapWorld({0, 0, 0});
  ASSERT_TRUE(app.StepUntil([] { return flow::ActiveScene() == "Story"; }, 60 * 5)) << "after " << scene;
}

struct WorldPlayed {
  std::vector<std::string> games;
  std::vector<bool> won;
  std::string end;
};

// Plays the running world with each mini-game's winning player until the hub comes back.
WorldPlayed PlayWorld(engine::HeadlessApp& app) {
  WorldPlayed out;
  std::string previous;
  pilots::Pilot pilot;
  BaseLevelController* recorded = nullptr;
  for (int f = 0; f < 60 * 60 * 5; ++f) {
    app.Step();
    const std::string now = flow::ActiveScene();
    if (now != previous) {
      if (flow::IsMiniGame(now)) {
        out.games.push_back(now);
        pilot = pilots::WinnerFor(now);
        recorded = nullptr;
      }
      if (now == "Story") {
        out.end = now;
        return out;
      }
      previous = now;
    }
    if (!flow::IsMiniGame(now)) continue;
    if (!pilot) {
      out.end = "<no winning player for " + now + ">";
      return out;
    }
    auto* level = engine::FindObjectOfType<BaseLevelController>();
    if (level && level->IsFinish() && level != recorded && level->FinishSuccess) {
      out.won.push_back(*level->FinishSuccess);
      recorded = level;
    }
    pilot(app);  // every frame of the scene: a pilot also lets go of the screen at the end
  }
  out.end = "<timeout on " + flow::ActiveScene() + ">";
  return out;
}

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
