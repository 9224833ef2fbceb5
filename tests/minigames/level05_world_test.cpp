// "Control the bamboo sticks" as a world plays it: after two stand-in mini-games won, the real
// scene through the screen between mini-games and the objective panel, on a phone with and
// without a gyroscope. A player who flies through the gaps completes the world; one who sends
// the sticks up into the bird loses a life and the world.
#include "game/Levels/LevelManagement2.h"
#include "tests/flow/flow_fixture.h"
#include "tests/minigames/level05_fixture.h"
#include "tests/minigames/pilots.h"

namespace {

using namespace game;

struct Outcome {
  std::string end;               // the scene the run ended on
  std::optional<bool> level05;   // how the real mini-game ended
  std::optional<bool> runHeard;  // the result the run was given last
  int lives = -1;
};

Outcome PlayTheWorld(bool gyroscope, bool win) {
  const std::vector<std::string> world = {"Level01", "Level02", "Level05"};
  auto app = flow::MakeDevice(gyroscope, {"Level01", "Level02"});
  app->engine().RegisterScene("Story", flow::BuildLoaderProbe);
  LevelManagement2::CreateStarRun(false, 3, world, "2", 0);
  app->engine().LoadSceneNow(BaseController::CutSceneTutorialTransitionName);
  auto& sensors = app->Sensors().Mutable();
  sensors.hasAccelerometer = true;
  sensors.acceleration = sensors.gravity = l05::Gravity(0);
  pilots::Pilot pilot = pilots::WinnerFor("Level05");
  Outcome out;
  for (int f = 0; f < 60 * 120; ++f) {
    const std::string scene = flow::ActiveScene();
    if (scene == "Story" && f > 0) break;
    auto* level = engine::FindObjectOfType<BaseLevelController>();
    if (level && scene == "Level05" && level->IsFinish()) out.level05 = level->FinishSuccess;
    if (level && !level->IsFinish()) {
      if (scene != "Level05") {
        if (engine::Time::TimeSinceLevelLoad() > 0.3) level->Finish(true, 0);
      } else if (win) {
        pilot(*app);
      } else {
        // A phone tilted hard to the left and held there.
        sensors.acceleration = sensors.gravity = l05::Gravity(-30);
        sensors.rotationRate = {0, 0, 0.6f};
      }
    }
    if (LevelManagement2* run = engine::FindObjectOfType<LevelManagement2>(true)) {
      out.runHeard = run->LatestResult;
      out.lives = run->Lives;
    }
    app->Step();
  }
  out.end = flow::ActiveScene();
  return out;
}

TEST(Level05World, TheWorldIsCompletedOnlyWhenTheBirdReachesTheStar) {
  for (bool gyroscope : {true, false}) {
    for (bool win : {true, false}) {
      SCOPED_TRACE(std::string(gyroscope ? "gyroscope, " : "accelerometer, ") + (win ? "flying through" : "sticks up"));
      Outcome o = PlayTheWorld(gyroscope, win);
      EXPECT_EQ(o.end, "Story");
      EXPECT_EQ(o.level05, win);
      EXPECT_EQ(o.runHeard, win);
      EXPECT_EQ(o.lives, win ? 3 : 2);
      EXPECT_EQ(GameDataHelper::LoadFile().CompletedWorlds.Contains("2"), win);
    }
  }
}

}  // namespace
