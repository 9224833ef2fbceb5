// "Tilt the platform" as the first world plays it: after two stand-in mini-games won, the real
// scene through the screen between mini-games and the objective panel. A player who leans right
// at each far end completes the world; one who leans back and tips the cat off loses a life.
#include <cmath>

#include "game/Levels/LevelManagement2.h"
#include "tests/flow/flow_fixture.h"
#include "tests/minigames/level32_fixture.h"
#include "steering.h"

using namespace level32test;

namespace {

struct Outcome {
  std::string end;                // the scene the run ended on
  std::optional<bool> level32;    // how the real mini-game ended
  std::optional<bool> runHeard;   // the result the run was given last
  int lives = -1;                 // the run's, when it ended
};

Outcome PlayFirstWorld(bool winLevel32) {
  const std::vector<std::string> world = {"Level29", "Level31", "Level32"};
  auto app = flow::MakeDevice(false, {"Level29", "Level31"});
  app->engine().RegisterScene("Story", flow::BuildLoaderProbe);
  LevelManagement2::CreateStarRun(false, 3, world, "1", 0);
  app->engine().LoadSceneNow(BaseController::CutSceneTutorialTransitionName);
  auto& sensors = app->Sensors().Mutable();
  sensors.hasAccelerometer = true;
  Outcome out;
  bool tipping = false;  // once leaning back, the loser holds it
  for (int f = 0; f < 60 * 120; ++f) {
    const std::string scene = flow::ActiveScene();
    if (scene == "Story" && f > 0) break;
    float lean = 0;
    auto* level = engine::FindObjectOfType<BaseLevelController>();
    if (level && scene == "Level32" && level->IsFinish()) out.level32 = level->FinishSuccess;
    if (level && !level->IsFinish()) {
      if (scene != "Level32") {
        if (engine::Time::TimeSinceLevelLoad() > 0.3) level->Finish(true, 0);
      } else if (Runner32Controller* r = RunnerOf(); r && r->_platform && StandingOn(r) < 3 && !r->IsWalking()) {
        lean = winLevel32 ? 24.0f : -70.0f;
        tipping = !winLevel32;
      }
      if (tipping) lean = -70;
    }
    if (LevelManagement2* run = engine::FindObjectOfType<LevelManagement2>(true)) {
      out.runHeard = run->LatestResult;
      out.lives = run->Lives;
    }
    sensors.acceleration = sensors.gravity = steering::Gravity(lean);
    app->Step();
  }
  out.end = flow::ActiveScene();
  return out;
}

}  // namespace

TEST(Level32World, TheFirstWorldIsCompletedOnlyWhenTheCatReachesTheStar) {
  for (bool win : {true, false}) {
    SCOPED_TRACE(win ? "leaning right" : "leaning back");
    Outcome o = PlayFirstWorld(win);
    EXPECT_EQ(o.end, "Story");
    EXPECT_EQ(o.level32, win);
    EXPECT_EQ(o.runHeard, win);
    EXPECT_EQ(o.lives, win ? 3 : 2);
    // Three stars needed of three games: a loss on the last leaves the world to play again.
    EXPECT_EQ(GameDataHelper::LoadFile().CompletedWorlds.Contains("1"), win);
  }
}
