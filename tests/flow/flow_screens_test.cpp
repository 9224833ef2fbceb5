// Pictures of the flow screens for a look by eye. Skipped unless MW_SCREENSHOT_DIR names a
// folder:  MW_SCREENSHOT_DIR=/tmp/flow build/bin/tests_flow --gtest_filter='Screens.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "flow_fixture.h"
#include "game/Levels/LevelManagement2.h"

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

const std::vector<std::string> kProbeLevels = {"Level01", "Level02", "Level16", "Level21"};

TEST(Screens, TransitionFirstVisit) {
  NEED_DIR();
  auto app = flow::MakeApp("LoaderProbe", kProbeLevels);
  LevelManagement2::CreateStarRun(true, 7, {"Level01", "Level02", "Level16"}, "2", 3);
  app->engine().LoadSceneNow(BaseController::CutSceneTutorialTransitionName);
  app->Step(75);
  Shoot(*app, "transition_first");
  app->Step(40);
  Shoot(*app, "transition_objective");
}

TEST(Screens, TransitionAfterWinAndLoss) {
  NEED_DIR();
  for (bool win : {true, false}) {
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

}  // namespace
