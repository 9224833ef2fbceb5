// The record world "smash" from the hub: "Destroy the poisons" alone, one life, the special
// variant. A player smashes a few poisons, then lets one through; the poisons smashed are the
// score, saved as the world's record when it beats the one before and shown in the hub's bubble.
#include <gtest/gtest.h>

#include "game/CutScenes/ButtonUi.h"
#include "game/CutScenes/Story.h"
#include "game/Levels/LevelManagement2.h"
#include "level45_guard.h"
#include "tests/flow/flow_fixture.h"
#include "world_play.h"

using namespace game;

namespace {

struct RecordPlay {
  std::vector<std::string> games;
  std::vector<std::string> variants;
  int score = -1;  // the mini-game's count when it ended
  std::string end;
};

// From the hub: "!" opens the panel, "smash" starts the run; the guard smashes `smash` poisons,
// then stands still until one gets through.
RecordPlay PlaySmash(engine::HeadlessApp& app, int smash) {
  RecordPlay out;
  worlds::TapWorldButton(app, "!");
  app.TapWorld(worlds::Hub()->FindButton("smash")->transform().Position());
  app.Step(3);
  if (flow::ActiveScene() != BaseController::CutSceneTutorialTransitionName) return out;
  l45::Guard guard;
  std::string previous = flow::ActiveScene();
  for (int f = 0; f < 60 * 120; ++f) {
    const std::string now = flow::ActiveScene();
    if (now != previous) {
      if (now == "Story") {
        out.end = now;
        return out;
      }
      if (flow::IsMiniGame(now)) out.games.push_back(now);
      previous = now;
    }
    if (auto* level = engine::FindObjectOfType<Level45Controller>()) {
      if (out.variants.size() < out.games.size()) out.variants.push_back(level->ChosenVariant());
      if (level->IsFinish()) out.score = level->Count;
      auto* player = engine::FindObjectOfType<Player45Controller>();
      guard.how = player && player->HasGyroscope ? l45::Steer::Gyroscope : l45::Steer::Accelerometer;
      if (level->Count < smash) guard.Act(app);
      else guard.Still(app);
    }
    app.Step();
  }
  out.end = "<timeout on " + flow::ActiveScene() + ">";
  return out;
}

TEST(Level45World, TheSmashRecordWorldEndsAtTheFirstPoisonThroughAndSavesTheScoreAsItsRecord) {
  struct Case {
    bool gyroscope;
    int before, smash;  // the record saved before; poisons smashed before giving up
    bool beaten;
  } cases[] = {{true, 2, 4, true}, {false, 3, 5, true}, {true, 40, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.gyroscope ? "gyroscope" : "accelerometer") + ", record " + std::to_string(c.before));
    auto app = flow::MakeDevice(c.gyroscope);
    // Worlds up to 5 done: the record panel and "smash" are open, with or without a gyroscope.
    flow::SeedProgress({"0", "1", "2", "3", "4", "5"}, "", {{"smash", c.before}});
    app->engine().LoadSceneNow("Story");
    RecordPlay played = PlaySmash(*app, c.smash);
    ASSERT_EQ(played.end, "Story");
    EXPECT_EQ(played.games, std::vector<std::string>{"Level45"}) << "one life: the first loss ends the run";
    EXPECT_EQ(played.variants, std::vector<std::string>{"Special"});
    EXPECT_GE(played.score, c.smash);

    GameData saved = GameDataHelper::LoadFile();
    ASSERT_TRUE(saved.Records.has_value());
    const int record = c.beaten ? played.score : c.before;
    EXPECT_EQ(saved.Records->TryGetValue("smash"), record);
    EXPECT_FALSE(saved.CompletedWorlds.Contains("smash"));
    app->Step(2);
    engine::Ref<Story> hub = engine::FindObjectOfType<Story>();
    ASSERT_TRUE(hub);
    EXPECT_TRUE(hub->FindButton("smash")->RecordBubble->ActiveSelf());
    EXPECT_EQ(hub->FindButton("smash")->RecordBubbleText->Text(), std::to_string(record));
    EXPECT_EQ(engine::FindObjectOfType<LevelManagement2>(true), nullptr);
  }
}

}  // namespace
