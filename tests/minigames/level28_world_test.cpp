// "Avoid dogs, get the stars" as a world run plays it: after two stand-in mini-games won, the
// real scene, with the variant the run draws, through the screen between mini-games. Its
// winning player completes the world; a player who stands still is caught and loses a life.
#include "game/Levels/LevelManagement2.h"
#include "pilots.h"
#include "tests/flow/flow_fixture.h"
#include "tests/minigames/level28_fixture.h"

namespace {

using namespace game;

struct Outcome {
  std::string end;
  std::optional<bool> level28;
  std::optional<bool> runHeard;
  std::string variant;
  int lives = -1;
};

Outcome PlayWorld(bool win) {
  const std::vector<std::string> world = {"Level29", "Level31", "Level28"};
  auto app = flow::MakeDevice(false, {"Level29", "Level31"});
  app->engine().RegisterScene("Story", flow::BuildLoaderProbe);
  LevelManagement2::CreateStarRun(false, 3, world, "1", 0);
  app->engine().LoadSceneNow(BaseController::CutSceneTutorialTransitionName);
  app->Sensors().Mutable().hasAccelerometer = true;
  pilots::Pilot pilot = pilots::WinnerFor("Level28");
  Outcome out;
  for (int f = 0; f < 60 * 120; ++f) {
    const std::string scene = flow::ActiveScene();
    if (scene == "Story" && f > 0) break;
    auto* level = engine::FindObjectOfType<BaseLevelController>();
    if (level && scene == "Level28") {
      out.variant = level->ChosenVariant();
      if (level->IsFinish()) out.level28 = level->FinishSuccess;
      else if (win) pilot(*app);
    } else if (level && !level->IsFinish() && engine::Time::TimeSinceLevelLoad() > 0.3) {
      level->Finish(true, 0);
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

}  // namespace

TEST(Level28World, TheWorldIsCompletedOnlyWhenTheCatTakesItsStarsOrOutlastsTheClock) {
  for (bool win : {true, false}) {
    SCOPED_TRACE(win ? "the winning player" : "standing still");
    Outcome o = PlayWorld(win);
    EXPECT_FALSE(o.variant.empty());
    EXPECT_EQ(o.end, "Story");
    EXPECT_EQ(o.level28, win) << o.variant;
    EXPECT_EQ(o.runHeard, win);
    EXPECT_EQ(o.lives, win ? 3 : 2);
    EXPECT_EQ(GameDataHelper::LoadFile().CompletedWorlds.Contains("1"), win);
  }
}
