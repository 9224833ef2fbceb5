// The big worlds "2", "5" and "6" through the real game: from the hub, eleven mini-games shuffled,
// each won by its winning player, until the seventh star completes the world in the saved
// progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/CutScenes/Story.h"
#include "game/Models/GameDataHelper.h"
#include "tests/flow/flow_fixture.h"
#include "world_play.h"

using namespace game;

namespace {

using namespace worlds;

// Plays whole worlds from the hub to the saved progress, once for each pairing of a world with a
// seed. A case seeds the worlds before its own, opens the hub, notes the order of games drawn
// there, taps the world's button and lets PlayWorld win game after game. What was played is then
// compared with the noted order, and the world must be among the completed ones.
struct BigWorld {
  const char* button;
  std::vector<std::string> done;  // the worlds before it on the road
  // Points to the member of Story that holds this world's games, so one test body can read any of
  // the three lists.
  std::vector<std::string> Story::*games;
  uint64_t seed;
  friend void PrintTo(const BigWorld& w, std::ostream* os) { *os << "world " << w.button << " seed " << w.seed; }
};

// Ten seeds for each of three worlds make 30 cases, each with its own shuffle to play.
std::vector<BigWorld> Worlds() {
  std::vector<BigWorld> out;
  for (uint64_t seed = 1; seed <= 10; ++seed) out.push_back({"2", {"0", "1"}, &Story::World2, seed});
  for (uint64_t seed = 1; seed <= 10; ++seed) out.push_back({"5", {"0", "1", "2", "3", "4"}, &Story::World5, seed});
  for (uint64_t seed = 1; seed <= 10; ++seed)
    out.push_back({"6", {"0", "1", "2", "3", "4", "5"}, &Story::World6, seed});
  return out;
}

class BigWorlds : public ::testing::TestWithParam<BigWorld> {};

TEST_P(BigWorlds, SevenWinsFromTheHubCompleteTheWorld) {
  const BigWorld& w = GetParam();
  auto app = flow::MakeDevice(true, {}, 1280, w.seed);
  flow::SeedProgress(w.done, w.done.back());
  app->engine().LoadSceneNow("Story");
  ASSERT_TRUE(app->StepUntil([] { return flow::ActiveScene() == "Story" && Hub(); }, 60 * 10));
  // Copied, because the hub is left as soon as the world begins and the order is needed after the
  // last game.
  const std::vector<std::string> world = Hub()->*w.games;  // drawn when the hub opens
  ASSERT_EQ(world.size(), 11u);
  TapWorldButton(*app, w.button);
  ASSERT_EQ(flow::ActiveScene(), BaseController::CutSceneTutorialTransitionName);

  WorldPlayed played = PlayWorld(*app);
  ASSERT_EQ(played.end, "Story");
  std::string order;
  for (const std::string& g : played.games) order += g + " ";
  // Comparing with seven trues checks both that no game was lost and that the world ended after
  // exactly seven.
  EXPECT_EQ(played.won, std::vector<bool>(7, true)) << "the seventh win ends the world; played " << order;
  ASSERT_EQ(played.games.size(), 7u);
  // Reads as many entries from the hub's list as games were played. The two size checks above, 11
  // and 7, keep that within the list.
  EXPECT_TRUE(std::equal(played.games.begin(), played.games.end(), world.begin())) << "in the hub's order";
  EXPECT_EQ(std::set<std::string>(played.games.begin(), played.games.end()).size(), 7u) << "none twice";
  EXPECT_TRUE(GameDataHelper::LoadFile().CompletedWorlds.Contains(w.button));
}

INSTANTIATE_TEST_SUITE_P(Hub, BigWorlds, ::testing::ValuesIn(Worlds()), [](const ::testing::TestParamInfo<BigWorld>& p) {
  // The seed is part of the name because GoogleTest needs a different name for each case of a
  // suite.
  return std::string("World") + p.param.button + "Seed" + std::to_string(p.param.seed);
});

}  // namespace
