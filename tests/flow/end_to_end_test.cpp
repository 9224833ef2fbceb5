// The road of a record world from the main menu: the introduction on the first press of play,
// the real hub, the screen between mini-games, the objective panel and the real shell game
// "Level16": three wins and a loss, then the record saved and shown in the hub's bubble.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/ui/ui_element.h"
#include "flow_fixture.h"
#include "game/CutScenes/Menu/Menu.h"
#include "game/CutScenes/Story.h"
#include "game/Levels/Level16/Level16Controller.h"
#include "game/Levels/LevelManagement2.h"

using namespace game;
using engine::Vec3;

namespace {

SceneObject* Holder(const Level16Controller* c) {
  SceneObject* goal = c->Goal();
  return goal && goal->transform().Parent() ? &goal->transform().Parent()->sceneObject() : nullptr;
}

SceneObject* WrongCup(const Level16Controller* c) {
  SceneObject* holder = Holder(c);
  for (const auto& cup : c->_cups)
    if (cup && &cup->sceneObject() != holder) return &cup->sceneObject();
  return nullptr;
}

TEST(EndToEnd, FromTheMenuThroughTheIntroductionToARecordInTheHub) {
  auto app = flow::MakeDevice(true);
  // World 5 done, so the record world "cup" is open (best so far 2); the introduction has
  // never been seen.
  flow::SeedProgress({"0", "1", "2", "3", "4", "5"}, "", {{"cup", 2}});
  app->engine().LoadSceneNow("Menu");
  app->Step(30);
  engine::Ref<Menu> menu = engine::FindObjectOfType<Menu>();
  ASSERT_TRUE(menu);
  app->TapWorld(menu->PlayButton->transform().Position());
  app->Step(2);
  ASSERT_TRUE(menu) << "the introduction plays in the menu";
  EXPECT_TRUE(menu->IntroductionStarted());
  for (int f = 0; f < 60 * 40 && flow::ActiveScene() != "Story"; ++f) app->Step();
  ASSERT_EQ(flow::ActiveScene(), "Story") << "the introduction ends in the hub";
  EXPECT_TRUE(GameDataHelper::LoadFile().IntroductionPlayed());
  app->Step(60);
  engine::Ref<Story> hub = engine::FindObjectOfType<Story>();
  ASSERT_TRUE(hub);
  ASSERT_EQ(hub->FindButton("cup")->RecordBubbleText->Text(), "2");

  // By touch: "!" opens the panel, then the cup world.
  app->TapWorld(hub->FindButton("!")->transform().Position());
  app->Step(3);
  ASSERT_TRUE(hub) << "\"!\" keeps the hub";
  ASSERT_TRUE(hub->Scroll->ActiveSelf());
  app->TapWorld(hub->FindButton("cup")->transform().Position());
  app->Step(3);
  ASSERT_EQ(flow::ActiveScene(), BaseController::CutSceneTutorialTransitionName);

  const std::string results = "WWWL";
  size_t played = 0;
  std::vector<std::string> objectives;
  bool tapped = false;
  for (int f = 0; f < 60 * 240 && flow::ActiveScene() != "Story"; ++f) {
    app->Step();
    if (SceneObject* panel = engine::Find("description"))
      if (auto* t = panel->GetComponentInChildren<engine::UIText>(); t && !t->Text().empty() &&
                                                                     (objectives.empty() || objectives.size() < played + 1))
        objectives.push_back(t->Text());
    auto* level = engine::FindObjectOfType<Level16Controller>();
    if (!level) {
      tapped = false;
      continue;
    }
    if (tapped || !level->_canClick || level->IsFinish()) continue;
    ASSERT_LT(played, results.size()) << "the run should have ended at the loss";
    SceneObject* target = results[played] == 'W' ? Holder(level) : WrongCup(level);
    ASSERT_NE(target, nullptr);
    app->TapWorld(target->transform().Position());
    tapped = true;
    ++played;
  }
  ASSERT_EQ(flow::ActiveScene(), "Story");
  EXPECT_EQ(played, 4u);
  ASSERT_FALSE(objectives.empty());
  EXPECT_EQ(objectives.front(), "Get the correct glass");

  // Three wins beat the best of two: saved, and in the bubble of the hub just loaded.
  GameData saved = GameDataHelper::LoadFile();
  ASSERT_TRUE(saved.Records.has_value());
  EXPECT_EQ(saved.Records->TryGetValue("cup"), 3);
  EXPECT_FALSE(saved.CompletedWorlds.Contains("cup"));
  app->Step(2);
  hub = engine::FindObjectOfType<Story>();
  ASSERT_TRUE(hub);
  EXPECT_TRUE(hub->FindButton("cup")->RecordBubble->ActiveSelf());
  EXPECT_EQ(hub->FindButton("cup")->RecordBubbleText->Text(), "3");
  EXPECT_EQ(engine::FindObjectOfType<LevelManagement2>(true), nullptr);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
}

}  // namespace
