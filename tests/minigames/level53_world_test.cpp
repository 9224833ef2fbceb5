// "Memorize!" in world "6" from the hub, the real game beside stand-ins for the world's other
// mini-games: won by its winning player it gives its star towards the world's completion; a
// wrong number takes a life.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/CutScenes/Story.h"
#include "game/Levels/LevelManagement2.h"
#include "game/Models/GameDataHelper.h"
#include "level53_fixture.h"
#include "pilots.h"
#include "tests/flow/flow_fixture.h"
#include "world_play.h"

using namespace game;

namespace {

// The world's other mini-games are not in the game yet: stand-ins play them.
std::vector<std::string> StandIns() {
  return {"Level23", "Level30", "Level33", "Level36", "Level42", "Level43", "Level44", "Level46", "Level47", "Level19"};
}

struct World6Run {
  std::vector<std::string> games;
  bool level53Won = false;
  int livesAfterLevel53 = -1;
  std::string end;
};

// From the hub with worlds "0" to "5" done, world "6" played: stand-ins won at once, Level53 by
// its winning player or, when `answerWrong`, by a wrong number.
World6Run PlayWorld6(uint64_t seed, bool answerWrong, std::vector<std::string>& order) {
  World6Run out;
  auto app = flow::MakeDevice(true, StandIns(), 1280, seed);
  flow::SeedProgress({"0", "1", "2", "3", "4", "5"}, "5");
  app->engine().LoadSceneNow("Story");
  if (!app->StepUntil([] { return flow::ActiveScene() == "Story" && worlds::Hub(); }, 60 * 10)) return out;
  order = worlds::Hub()->World6;
  if (order.size() != StandIns().size() + 1) return out;
  worlds::TapWorldButton(*app, "6");
  pilots::Pilot pilot;
  std::string previous;
  bool answered = false;
  bool after53 = false;  // on the run's screen right after it
  for (int f = 0; f < 60 * 60 * 5; ++f) {
    app->Step();
    const std::string now = flow::ActiveScene();
    if (now != previous) {
      after53 = previous == "Level53";
      if (flow::IsMiniGame(now)) out.games.push_back(now);
      if (now == "Level53") pilot = pilots::WinnerFor(now);
      if (now == "Story" && f > 0) {
        out.end = now;
        return out;
      }
      previous = now;
    }
    if (after53 && now == BaseController::CutSceneTutorialTransitionName)
      if (auto* run = engine::FindObjectOfType<LevelManagement2>()) out.livesAfterLevel53 = run->Lives;
    if (!flow::IsMiniGame(now)) continue;
    auto* level = engine::FindObjectOfType<BaseLevelController>();
    if (!level) continue;
    if (now != "Level53") {
      if (!level->IsFinish() && engine::Time::TimeSinceLevelLoad() > 0.3) level->Finish(true, 0);
      continue;
    }
    if (level->IsFinish()) {
      out.level53Won = level->FinishSuccess.value_or(false);
      continue;
    }
    if (!answerWrong) {
      pilot(*app);
    } else if (!answered) {
      auto* l53 = dynamic_cast<Level53Controller*>(level);
      for (const auto& b : l53->Buttons)
        if (b && b->ActiveInHierarchy() && b->Name() == std::to_string(l53->_correctCount == 1 ? 2 : 1)) {
          app->TapWorld(b->transform().Position());
          answered = true;
        }
    }
  }
  out.end = "<timeout on " + flow::ActiveScene() + ">";
  return out;
}

}  // namespace

TEST(Level53World, WonItGivesAStarTowardsWorldSixLostItTakesALife) {
  for (bool wrong : {false, true}) {
    SCOPED_TRACE(wrong ? "a wrong number" : "the winning player");
    // The first seed whose shuffle puts it among the games the run gets to.
    bool played = false;
    for (uint64_t seed = 1; seed <= 30 && !played; ++seed) {
      std::vector<std::string> order;
      World6Run run = PlayWorld6(seed, wrong, order);
      ASSERT_EQ(run.end, "Story") << "seed " << seed;
      if (std::find(run.games.begin(), run.games.end(), "Level53") == run.games.end()) continue;
      played = true;
      EXPECT_TRUE(std::equal(run.games.begin(), run.games.end(), order.begin())) << "in the hub's order";
      EXPECT_EQ(run.level53Won, !wrong);
      EXPECT_EQ(run.livesAfterLevel53, wrong ? 2 : 3);
      EXPECT_EQ(run.games.size(), wrong ? 8u : 7u) << "seven stars, one game more for the one lost";
      EXPECT_TRUE(GameDataHelper::LoadFile().CompletedWorlds.Contains("6"));
    }
    EXPECT_TRUE(played);
  }
}
