// The race as a new player meets it: world 4 of the real hub, right after the touch help. The
// objective panel tells what to do, the race is won by tapping when the hint shows, and the
// star reaches the screen between mini-games.
#include <gtest/gtest.h>

#include <optional>

#include "engine/render/camera.h"
#include "engine/ui/ui_element.h"
#include "game/CutScenes/Story.h"
#include "game/Levels/Level15/Hint15Controller.h"
#include "game/Levels/Level15/Level15Controller.h"
#include "game/Levels/Level15/Player15Controller.h"
#include "game/Levels/LevelManagement2.h"
#include "tests/flow/flow_fixture.h"

using namespace game;

TEST(Level15World, World4OpensWithTheRaceAndItsWinIsTheRunsFirstStar) {
  auto app = flow::MakeDevice(false);
  // The tilt help, world 1 and the touch help done: world 4 is next.
  flow::SeedProgress({"0", "1", "3"}, "3");
  app->engine().LoadSceneNow("Story");
  app->Step(60);
  engine::Ref<Story> hub = engine::FindObjectOfType<Story>();
  ASSERT_TRUE(hub);
  app->TapWorld(hub->FindButton("4")->transform().Position());
  app->Step(3);
  ASSERT_EQ(flow::ActiveScene(), BaseController::CutSceneTutorialTransitionName);
  engine::Ref<LevelManagement2> run = engine::FindObjectOfType<LevelManagement2>(true);
  ASSERT_TRUE(run);

  std::optional<std::string> objective;
  for (int f = 0; f < 60 * 20 && flow::ActiveScene() != "Level15"; ++f) {
    app->Step();
    if (SceneObject* panel = engine::Find("description"))
      if (auto* t = panel->GetComponentInChildren<engine::UIText>(); t && !t->Text().empty()) objective = t->Text();
  }
  ASSERT_EQ(flow::ActiveScene(), "Level15");
  EXPECT_EQ(objective, std::optional<std::string>("Press the screen to jump"));
  auto* level = engine::FindObjectOfType<Level15Controller>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->ChosenVariant(), "Easy") << "the run's first mini-game plays easy";

  // A new player: taps when the hint shows, then at the same distance before each hurdle.
  auto* hint = engine::FindObjectOfType<Hint15Controller>();
  ASSERT_NE(hint, nullptr);
  std::optional<float> takeOff;
  for (int f = 0; f < 60 * 30 && !level->IsFinish(); ++f) {
    Player15Controller* runner = level->Runner.Get();
    const float x = runner->transform().Position().x;
    std::optional<float> next;
    for (int i = 0; i < level->BorderHorizontal->transform().ChildCount(); ++i) {
      SceneObject& o = level->BorderHorizontal->transform().GetChild(i)->sceneObject();
      const float hx = o.transform().Position().x;
      if (o.Name() == "Hurdle" && !o.DestroyRequested() && hx > x && (!next || hx < *next)) next = hx;
    }
    bool tap = false;
    if (!takeOff && hint->Shown()) tap = true, takeOff = *next - x;
    if (takeOff && next && runner->canJump && *next - x <= *takeOff) tap = true;
    if (tap) {
      engine::Vec3 cam = engine::Camera::Main()->transform().Position();
      app->TapWorld({cam.x, cam.y - 3.5f, 0});
    }
    app->Step();
  }
  ASSERT_TRUE(level->IsFinish());
  EXPECT_EQ(level->FinishSuccess, std::optional<bool>(true));
  EXPECT_EQ(level->HurdlesPlaced(), 3) << "a hurdle was knocked over";
  EXPECT_EQ(run->LatestResult, std::optional<bool>(true));
  for (int f = 0; f < 60 * 5 && flow::ActiveScene() == "Level15"; ++f) app->Step();
  EXPECT_EQ(flow::ActiveScene(), BaseController::CutSceneTutorialTransitionName);
  app->Step(30);
  ASSERT_TRUE(run);
  EXPECT_EQ(run->NumberStarswin, 1);
  EXPECT_EQ(run->Lives, 3);
}
