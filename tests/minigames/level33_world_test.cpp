// "Jump" as world "6" plays it, first of its eleven (stand-ins for the others, won at once):
// through the screen between mini-games and the objective panel, a climb to the star gives a
// star; sliding the platform from under the cat costs a life, and the world still completes
// with seven wins of the ten that follow.
#include <optional>
#include <string>
#include <vector>

#include "game/Levels/LevelManagement2.h"
#include "game/Models/GameDataHelper.h"
#include "tests/flow/flow_fixture.h"
#include "tests/minigames/level33_fixture.h"

using namespace l33;

namespace {

struct Outcome {
  std::string end;             // the scene the run ended on
  std::optional<bool> jump;    // how the real mini-game ended
  std::optional<bool> heard;   // the result the run was given for it
  int lives = -1;              // the run's, when it ended
};

Outcome PlayWorldSix(bool win) {
  const std::vector<std::string> others = {"Level23", "Level30", "Level36", "Level42", "Level43",
                                           "Level44", "Level46", "Level47", "Level19", "Level53"};
  std::vector<std::string> world = {"Level33"};
  world.insert(world.end(), others.begin(), others.end());
  auto app = flow::MakeDevice(false, others);
  app->engine().RegisterScene("Story", flow::BuildLoaderProbe);
  LevelManagement2::CreateStarRun(true, 7, world, "6", 0);
  app->engine().LoadSceneNow(BaseController::CutSceneTutorialTransitionName);
  Outcome out;
  for (int f = 0; f < 60 * 240; ++f) {
    const std::string scene = flow::ActiveScene();
    if (scene == "Story") break;
    Aim aim;
    auto* level = engine::FindObjectOfType<BaseLevelController>();
    if (level && !level->IsFinish()) {
      if (scene != "Level33") {
        if (engine::Time::TimeSinceLevelLoad() > 0.3) level->Finish(true, 0);
      } else if (auto* jump = dynamic_cast<Level33Controller*>(level)) {
        aim = win ? AimFor(*jump) : Aim{-1, 10};
      }
    }
    if (level && scene == "Level33" && level->IsFinish() && !out.jump) {
      out.jump = level->FinishSuccess;
      if (LevelManagement2* run = engine::FindObjectOfType<LevelManagement2>(true)) out.heard = run->LatestResult;
    }
    if (LevelManagement2* run = engine::FindObjectOfType<LevelManagement2>(true)) out.lives = run->Lives;
    Give(*app, Steer::Accelerometer, aim);
    app->Step();
  }
  out.end = flow::ActiveScene();
  return out;
}

}  // namespace

TEST(Level33World, InWorldSixTheClimbGivesAStarAndTheFallCostsALife) {
  for (bool win : {true, false}) {
    SCOPED_TRACE(win ? "climbing" : "sliding the platform away");
    Outcome o = PlayWorldSix(win);
    EXPECT_EQ(o.end, "Story");
    EXPECT_EQ(o.jump, win);
    EXPECT_EQ(o.heard, win);
    EXPECT_EQ(o.lives, win ? 3 : 2);
    EXPECT_TRUE(GameDataHelper::LoadFile().CompletedWorlds.Contains("6"));
  }
}
