// World "2" through the real game: from the hub, eleven tilt mini-games shuffled, each won by
// its winning player, until the seventh star completes the world in the saved progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/CutScenes/Story.h"
#include "game/Models/GameDataHelper.h"
#include "tests/flow/flow_fixture.h"
#include "world_play.h"

using namespace game;

namespace {

using namespace worlds;

class WorldTwo : public ::testing::TestWithParam<uint64_t> {};

TEST_P(WorldTwo, SevenWinsFromTheHubCompleteTheWorld) {
  auto app = flow::MakeDevice(true, {}, 1280, GetParam());
  flow::SeedProgress({"0", "1"}, "1");
  app->engine().LoadSceneNow("Story");
  ASSERT_TRUE(app->StepUntil([] { return flow::ActiveScene() == "Story" && Hub(); }, 60 * 10));
  const std::vector<std::string> world = Hub()->World2;  // drawn when the hub opens
  ASSERT_EQ(world.size(), 11u);
  TapWorldButton(*app, "2");
  ASSERT_EQ(flow::ActiveScene(), BaseController::CutSceneTutorialTransitionName);

  WorldPlayed played = PlayWorld(*app);
  ASSERT_EQ(played.end, "Story");
  std::string order;
  for (const std::string& g : played.games) order += g + " ";
  EXPECT_EQ(played.won, std::vector<bool>(7, true)) << "the seventh win ends the world; played " << order;
  ASSERT_EQ(played.games.size(), 7u);
  EXPECT_TRUE(std::equal(played.games.begin(), played.games.end(), world.begin())) << "in the hub's order";
  EXPECT_EQ(std::set<std::string>(played.games.begin(), played.games.end()).size(), 7u) << "none twice";
  EXPECT_TRUE(GameDataHelper::LoadFile().CompletedWorlds.Contains("2"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, WorldTwo, ::testing::Range<uint64_t>(1, 11));

}  // namespace
