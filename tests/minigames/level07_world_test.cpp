// "Destroy the car" in a run of the second world: seven stars to win, easy variants for the
// first three games only. The real scene comes fifth, after four stand-ins won, through the
// screen between mini-games and the objective panel; a player who turns the phone hard wins
// the run's fifth star, one who holds it still loses a life.
#include "game/Levels/LevelManagement2.h"
#include "tests/flow/flow_fixture.h"
#include "tests/minigames/level07_fixture.h"

using namespace level07test;

namespace {

struct Outcome {
  std::optional<bool> level07;  // how the real mini-game ended
  std::string variant;
  int stars = -1, lives = -1;   // the run's, once back between mini-games
};

Outcome PlaySecondWorld(bool smash) {
  const std::vector<std::string> stands = {"Level01", "Level02", "Level03", "Level05", "Level08", "Level12"};
  std::vector<std::string> world = {"Level01", "Level02", "Level03", "Level05", "Level07", "Level08", "Level12"};
  auto app = flow::MakeDevice(true, stands);
  LevelManagement2::CreateStarRun(true, 7, world, "2", 3);
  app->engine().LoadSceneNow(BaseController::CutSceneTutorialTransitionName);
  auto& sensors = app->Sensors().Mutable();
  Outcome out;
  bool played = false;
  for (int f = 0; f < 60 * 120; ++f) {
    const std::string scene = flow::ActiveScene();
    auto* level = engine::FindObjectOfType<BaseLevelController>();
    sensors.rotationRate = {0, 0, 0};
    if (level && scene == "Level07") {
      played = true;
      out.variant = level->ChosenVariant();
      if (level->IsFinish()) out.level07 = level->FinishSuccess;
      else if (smash) sensors.rotationRate = {0, 0, -1.2f};
    } else if (level && !level->IsFinish() && engine::Time::TimeSinceLevelLoad() > 0.3) {
      level->Finish(true, 0);
    }
    if (played && scene == BaseController::CutSceneTutorialTransitionName) {
      app->Step(30);
      if (LevelManagement2* run = engine::FindObjectOfType<LevelManagement2>(true)) {
        out.stars = run->NumberStarswin;
        out.lives = run->Lives;
      }
      break;
    }
    app->Step();
  }
  return out;
}

}  // namespace

TEST(Level07World, TheSecondWorldsFifthGameGivesAStarForAWreckedCarAndTakesALifeOtherwise) {
  for (bool smash : {true, false}) {
    SCOPED_TRACE(smash ? "turning hard" : "holding still");
    Outcome o = PlaySecondWorld(smash);
    EXPECT_EQ(o.level07, smash);
    EXPECT_TRUE(o.variant == "RandomShootEasy" || o.variant == "RandomShootMedium") << o.variant;
    EXPECT_EQ(o.stars, smash ? 5 : 4);
    EXPECT_EQ(o.lives, smash ? 3 : 2);
  }
}
