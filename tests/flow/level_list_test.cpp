// The hidden level list and the earlier run screens.
#include <gtest/gtest.h>

#include "engine/render/text_label.h"
#include "engine/ui/ui_element.h"
#include "flow_fixture.h"
#include "game/Levels/LevelManagement/LevelDefinition.h"
#include "game/Levels/LevelManagement/LevelManagement.h"
#include "game/Levels/LevelManagement2.h"
#include "game/Levels/LevelScenes.h"

using namespace game;

namespace {

// Opens the level list in a headless app, reads the texts under its "Grid" object and clicks the
// entries by name, then steps a few frames and checks which scene is active. Entries that lead
// back to the hub land on the probe scene, registered under the name "Story" before the click. The
// last test skips the list: it sets the latest result on a run by hand and loads the description
// screen directly, checking both the text and the run's counters.
std::vector<std::string> GridLabels() {
  std::vector<std::string> out;
  SceneObject* grid = engine::Find("Grid");
  if (!grid) return out;
  for (engine::Transform* t : grid->transform().Children())
    if (auto* text = t->sceneObject().GetComponentInChildren<engine::UIText>()) out.push_back(text->Text());
  return out;
}

// Matches the object's name, not the text it shows, so passing a label from GridLabels works only
// while the two are equal. An unknown name gives null.
engine::UIButton* GridButton(const std::string& label) {
  SceneObject* grid = engine::Find("Grid");
  for (engine::Transform* t : grid->transform().Children())
    if (t->sceneObject().Name() == label) return t->sceneObject().GetComponent<engine::UIButton>();
  return nullptr;
}

TEST(LevelList, ShowsTheHubThenTheStoryLevelsNewestFirst) {
  auto app = flow::MakeApp("LevelList");
  app->Step(2);
  std::vector<std::string> labels = GridLabels();
  ASSERT_EQ(labels.size(), 41u);
  EXPECT_EQ(labels.front(), "Story");
  EXPECT_EQ(labels[1], "Level53");
  EXPECT_EQ(labels.back(), "Level01");
  // The checks above pin only the ends of the list; comparing with the whole of GetWorld() also
  // pins the order in between, with the hub put in front.
  std::vector<std::string> expected{"Story"};
  for (auto& w : LevelDefinition::GetWorld()) expected.push_back(w.LevelName);
  EXPECT_EQ(labels, expected);
  // The story's forty, without the ones outside it.
  for (const char* absent : {"Level04", "Level34", "Level54"})
    EXPECT_EQ(std::count(labels.begin(), labels.end(), absent), 0) << absent;
}

TEST(LevelList, LevelPlaysOnItsOwnAndReplaysAfterItEnds) {
  auto app = flow::MakeApp("LevelList", {"Level21"});
  app->engine().RegisterScene("Story", flow::BuildLoaderProbe);
  app->Step(2);
  GridButton("Level21")->Click();
  app->Step(2);
  ASSERT_EQ(flow::ActiveScene(), "Level21");
  // Started from the list, the mini-game has no run behind it, which is why it replays instead of
  // moving on to a transition.
  EXPECT_EQ(engine::FindObjectOfType<LevelManagement2>(), nullptr);
  auto* level = engine::FindObjectOfType<BaseLevelController>();
  level->Finish(true, 0);
  int loads = 0;
  // Registered after the first load of Level21, so the counter sees only the replay. Exactly one
  // load within 35 frames also rules out a level that keeps restarting.
  engine::Engine::Get().OnSceneLoaded([&](const std::string& s) { loads += s == "Level21"; });
  app->Step(35);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(flow::ActiveScene(), "Level21");
}

TEST(LevelList, LevelNotBuiltYetReturnsToTheHub) {
  auto app = flow::MakeApp("LevelList");
  app->engine().RegisterScene("Story", flow::BuildLoaderProbe);
  app->Step(2);
  flow::LogCatcher log;
  // Any listed level whose mini-game is not registered yet.
  std::string missing;
  // There is no break, so the last unbuilt entry wins; the prefix test keeps "Story" out.
  for (const std::string& label : GridLabels())
    if (label.rfind("Level", 0) == 0 && !FindMiniGame(label)) missing = label;
  if (missing.empty()) GTEST_SKIP() << "every listed mini-game is built";
  GridButton(missing)->Click();
  app->Step(2);
  EXPECT_EQ(flow::ActiveScene(), "Story");
  EXPECT_TRUE(log.Contains("'" + missing + "' is not in the game"));
}

TEST(LevelDescription, WritesTheLivesLeft) {
  struct Case {
    std::optional<bool> latest;
    const char* text;
    int livesAfter;
  } cases[] = {
      {true, "BRAVO! LIVES: 3", 3},
      {false, "LOOOSER! LIVES: 2", 2},
      {std::nullopt, "LIVES: 3", 3},
  };
  // Loading the screen is what applies the result: a loss turns 3 lives into 2, while a win or no
  // result leaves 3. The index moves to 1 in all three cases. Each case gets its own app and run,
  // so no life lost carries over.
  for (const Case& c : cases) {
    auto app = flow::MakeApp("LoaderProbe");
    engine::Ref<LevelManagement2> run = LevelManagement2::CreateStarRun(true, 3, {"Level01", "Level02"}, "x", 0);
    run->LatestResult = c.latest;
    app->engine().LoadSceneNow("LevelDescription");
    auto* screen = engine::FindObjectOfType<LevelDescription>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(run) << "the run outlives the scene load";
    EXPECT_EQ(screen->text->Text(), c.text);
    EXPECT_EQ(run->Lives, c.livesAfter);
    EXPECT_EQ(run->Index, 1);
  }
}

}  // namespace
