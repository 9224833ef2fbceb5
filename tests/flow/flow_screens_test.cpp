// Pictures of the flow screens for a look by eye. Skipped unless MW_SCREENSHOT_DIR names a
// folder. One app per test, and one test per process: a later headless app in the same
// process may draw sprites whose textures a previous one left behind.
//   for t in $(build/bin/tests_flow --gtest_list_tests --gtest_filter='Screens.*' | grep '^ '); do
//     MW_SCREENSHOT_DIR=/tmp/flow build/bin/tests_flow --gtest_filter="Screens.$t"; done
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "flow_fixture.h"
#include "game/CutScenes/Story.h"
#include "game/Levels/LevelManagement2.h"
#include "game/Models/GameDataHelper.h"

using namespace game;

namespace {

std::filesystem::path Dir() {
  const char* d = std::getenv("MW_SCREENSHOT_DIR");
  return d ? std::filesystem::path(d) : std::filesystem::path();
}

#define NEED_DIR()                                         \
  if (Dir().empty()) GTEST_SKIP() << "MW_SCREENSHOT_DIR not set"; \
  std::filesystem::create_directories(Dir())

void Shoot(engine::HeadlessApp& app, const std::string& name) {
  EXPECT_TRUE(app.Screenshot(Dir() / (name + ".png"))) << name;
}

// Stand-ins; "Level16" is the real shell game.
const std::vector<std::string> kProbeLevels = {"Level01", "Level02", "Level21"};

TEST(Screens, TransitionFirstVisit) {
  NEED_DIR();
  auto app = flow::MakeApp("LoaderProbe", kProbeLevels);
  LevelManagement2::CreateStarRun(true, 7, {"Level16", "Level01", "Level02"}, "5", 1);
  app->engine().LoadSceneNow(BaseController::CutSceneTutorialTransitionName);
  app->Step(75);
  Shoot(*app, "transition_first");
  app->Step(75);
  Shoot(*app, "objective_fading_in");
  app->Step(40);
  Shoot(*app, "objective_frozen_game");
}

void AfterResult(bool win) {
  {
    auto app = flow::MakeApp("LoaderProbe", kProbeLevels);
    LevelManagement2* run = LevelManagement2::CreateStarRun(true, 7, {"Level01", "Level02", "Level16", "Level21"}, "2", 3);
    run->Index = 3;
    run->NumberStarswin = 2;
    run->Lives = win ? 3 : 2;
    run->LatestResult = win;
    app->engine().LoadSceneNow(BaseController::CutSceneTutorialTransitionName);
    app->Step(66);
    Shoot(*app, win ? "transition_win" : "transition_loss");
  }
}

TEST(Screens, TransitionAfterWin) {
  NEED_DIR();
  AfterResult(true);
}

TEST(Screens, TransitionAfterLoss) {
  NEED_DIR();
  AfterResult(false);
}

TEST(Screens, RecordRunOver) {
  NEED_DIR();
  auto app = flow::MakeApp("LoaderProbe", kProbeLevels);
  LevelManagement2* run = LevelManagement2::CreateRecordRun(true, {"Level21"}, "math", 4, true, true);
  run->Index = 6;
  run->LatestResult = false;
  run->LatestWinResult = 7;
  app->engine().LoadSceneNow(BaseController::CutSceneTutorialTransitionName);
  app->Step(70);
  Shoot(*app, "transition_record");
}

// The hub on a phone with a gyroscope, over the given progress.
std::unique_ptr<engine::HeadlessApp> Hub(std::vector<std::string> completed, std::string last,
                                         std::vector<std::pair<std::string, int>> records, int width = 1280) {
  auto app = flow::MakeDevice(true, {}, width);
  flow::SeedProgress(completed, last, records);
  app->engine().LoadSceneNow("Story");
  return app;
}

TEST(Screens, HubFresh) {
  NEED_DIR();
  auto app = Hub({}, "", {});
  app->Step(90);
  Shoot(*app, "hub_fresh");
}

TEST(Screens, HubCelebration) {
  NEED_DIR();
  auto app = Hub({"-1", "0", "1", "2"}, "2", {{"smash", 12}});
  app->Step(50);
  Shoot(*app, "hub_celebrate");
  app->Step(100);
  Shoot(*app, "hub_after_celebrate");
}

TEST(Screens, HubRecordsOnAWidePhone) {
  NEED_DIR();
  auto app = Hub({"-1", "0", "1", "2", "3", "4", "5", "6", "7"}, "",
                 {{"smash", 12}, {"cup", 5}, {"math", 23}, {"lr", 3}, {"8", 41}}, 1560);
  app->Step(30);
  engine::FindObjectOfType<Story>()->Choose("!");
  app->Step(60);
  Shoot(*app, "hub_records");
}

TEST(Screens, LevelList) {
  NEED_DIR();
  auto app = flow::MakeApp("LevelList", {"Level21"});
  app->Step(10);
  Shoot(*app, "level_list");
}

}  // namespace
