// The story hub: locks and the no-gyroscope rule, the celebration of a world just completed,
// records in bubbles, the button choices, and the hidden reset, fill and list counters.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "flow_fixture.h"
#include "game/CutScenes/Story.h"
#include "game/Levels/LevelManagement2.h"
#include "game/Models/GameDataSettingsHelper.h"

using namespace game;

namespace {

// Looked up afresh on every call, since loading the scene again replaces the hub; a pointer kept
// across LoadSceneNow would refer to the old one.
Story* Hub() { return engine::FindObjectOfType<Story>(); }
// Null when no hub is loaded. Shown turns that into false, but ScaleOf and the tests that use the
// result directly need a hub and a key it knows.
ButtonUi* Button(const std::string& key) { return Hub() ? Hub()->FindButton(key) : nullptr; }
bool Shown(const std::string& key) { return Button(key) && Button(key)->sceneObject().ActiveInHierarchy(); }
float ScaleOf(const std::string& key) { return Button(key)->transform().LocalScale().x; }

// Progress is saved before the scene loads, because the hub settles its locks, bubbles and
// celebration from it; the single step then lets the hub start. `last` names the world to
// celebrate, and empty means none. The caller must hold the returned app for as long as it uses
// the hub.
std::unique_ptr<engine::HeadlessApp> OpenHub(bool gyroscope, const std::vector<std::string>& completed,
                                             const std::string& last = "",
                                             const std::vector<std::pair<std::string, int>>& records = {},
                                             std::vector<std::string> levels = {}) {
  auto app = flow::MakeDevice(gyroscope, std::move(levels));
  flow::SeedProgress(completed, last, records);
  app->engine().LoadSceneNow("Story");
  app->Step();
  return app;
}

// The two rows mirror each other: with a gyroscope "0" is open and "3" locked, without one "3" is
// open and "0" waits for world 5. The prerequisite of "!" moves likewise, from world 2 to world 5.
TEST(StoryHub, FreshProgressOpensTheRoadAtTheRightHelp) {
  struct Case {
    bool gyroscope;
    const char* open;
    const char* locked;
    const char* tiltHelpNeeds;
  } cases[] = {
      {true, "0", "3", ""},
      {false, "3", "0", "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gyroscope);
    auto app = OpenHub(c.gyroscope, {});
    EXPECT_TRUE(Shown(c.open));
    EXPECT_FALSE(Shown(c.locked));
    EXPECT_EQ(Button("0")->PreRequisite, c.tiltHelpNeeds);
    EXPECT_EQ(Button("!")->PreRequisite, c.gyroscope ? "2" : "5");
    for (const char* key : {"1", "2", "4", "5", "6", "7", "!"}) EXPECT_FALSE(Shown(key)) << key;
    // Record worlds stay visible but dark and untouchable.
    auto* smash = Button("smash");
    EXPECT_EQ(smash->sceneObject().GetComponent<engine::SpriteRenderer>()->GetColor(), engine::Color::Black());
    EXPECT_FALSE(smash->sceneObject().GetComponent<engine::Collider2D>()->Enabled());
    // The one open world invites: it pulses.
    app->Step(30);
    // An idle button rests at scale 1, so a value below 0.99 after these steps can only come from
    // the pulse.
    EXPECT_LT(ScaleOf(c.open), 0.99f);
  }
}

// Plays the unlock chain through for both devices. Each round opens a new hub with the progress so
// far and completes one world, so a world that nothing unlocks ends the loop early and leaves the
// final list short. Eight worlds take eight rounds and a ninth finds nothing left; the limit of 12
// only bounds the loop.
TEST(StoryHub, EveryWorldOfTheChainCanBeReachedFromAFreshProgress) {
  for (bool gyroscope : {true, false}) {
    SCOPED_TRACE(gyroscope);
    std::vector<std::string> completed;
    // Complete whatever is open and not done yet, until nothing new opens.
    for (int round = 0; round < 12; ++round) {
      auto app = OpenHub(gyroscope, completed);
      std::string next;
      for (auto& b : Hub()->Buttons) {
        const std::string& key = b->Key();
        // Being active is not enough: a locked record world stays visible with its collider off,
        // so the collider must be enabled too. A button without a collider counts as open when
        // active.
        bool open = b->sceneObject().ActiveInHierarchy() &&
                    (!b->sceneObject().GetComponent<engine::Collider2D>() ||
                     b->sceneObject().GetComponent<engine::Collider2D>()->Enabled());
        // Keeps to the single digits "0" to "7"; "8", "!" and the named record worlds are not
        // steps of the chain.
        bool story = key.size() == 1 && key[0] >= '0' && key[0] <= '7';
        if (open && story && std::find(completed.begin(), completed.end(), key) == completed.end()) {
          next = key;
          break;
        }
      }
      if (next.empty()) break;
      completed.push_back(next);
    }
    // The order of completion differs by device, starting at "0" with a gyroscope and at "3"
    // without, so only the sorted set is compared.
    std::sort(completed.begin(), completed.end());
    EXPECT_EQ(completed, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}));
    // And after the boss every record world is open.
    auto app = OpenHub(gyroscope, completed);
    for (const char* key : {"8", "cup", "math", "smash", "lr", "bubble", "eat", "platform", "crush", "loose"})
      EXPECT_TRUE(Button(key)->sceneObject().GetComponent<engine::Collider2D>()->Enabled()) << key;
  }
}

TEST(StoryHub, WorldJustCompletedIsCelebratedOnce) {
  auto app = OpenHub(true, {"0", "1", "2"}, "2");
  // Lit over one second.
  engine::Ref<engine::SpriteRenderer> two = Button("2")->sceneObject().GetComponent<engine::SpriteRenderer>();
  app->Step(30);
  // Checked again after each run of steps, so that leaving the hub fails here instead of reading a
  // renderer that is gone.
  ASSERT_TRUE(two) << "still on the hub";
  EXPECT_LT(two->GetColor().b, 0.99f);
  // The world it opens grows from nothing over two seconds, then pulses.
  EXPECT_GT(ScaleOf("3"), 0.05f);
  // The range catches the growth midway at step 30: above 0.05 it has begun, below 0.6 it is far
  // from done. By step 130 the scale must be within 0.02 of 1, and by step 170 the pulse has taken
  // it under 0.97.
  EXPECT_LT(ScaleOf("3"), 0.6f);
  app->Step(40);
  ASSERT_TRUE(two) << "still on the hub";
  EXPECT_EQ(two->GetColor(), engine::Color::White());
  app->Step(60);
  EXPECT_NEAR(ScaleOf("3"), 1, 0.02f);
  app->Step(40);
  EXPECT_LT(ScaleOf("3"), 0.97f);
  // "!" pulses: world 2 opens a record world.
  EXPECT_LT(Button("!")->transform().LocalScale().x, 0.97f);
  // The hub clears the saved mark once it has used it, which is what keeps the next visit from
  // celebrating again.
  EXPECT_FALSE(GameDataHelper::LoadFile().LastSuccessfulWorld.has_value());

  // Next visit: lit at once, the others only pulse.
  engine::Engine::Get().LoadSceneNow("Story");
  app->Step();
  EXPECT_EQ(Button("2")->sceneObject().GetComponent<engine::SpriteRenderer>()->GetColor(), engine::Color::White());
  EXPECT_NEAR(ScaleOf("3"), 1, 0.02f);
  app->Step(20);
  EXPECT_LT(ScaleOf("3"), 0.97f);
  // "!" pulsed only as part of the celebration, so now it stays at full size while "3", still to
  // be played, goes on pulsing.
  EXPECT_NEAR(Button("!")->transform().LocalScale().x, 1, 1e-4);
}

// The score saved under "MATH" must reach the button "math", so case does not matter. A saved 0
// shows no bubble, just like "lr" with no record at all.
TEST(StoryHub, RecordBubblesShowSavedScores) {
  auto app = OpenHub(true, {"0", "1", "2", "3", "4", "5"}, "", {{"MATH", 17}, {"cup", 0}});
  EXPECT_EQ(Button("math")->Record, 17);
  EXPECT_TRUE(Button("math")->RecordBubble->ActiveSelf());
  EXPECT_EQ(Button("math")->RecordBubbleText->Text(), "17");
  EXPECT_FALSE(Button("cup")->RecordBubble->ActiveSelf());
  EXPECT_FALSE(Button("lr")->RecordBubble->ActiveSelf());
}

// A star count of -1 marks a run played for a record: it gets a shuffle bag and starts from the
// saved record. Every case saves a 4 under its own key, so "8" must carry 4 while "2", with its
// goal of 7 stars, must still report 0.
TEST(StoryHub, ChoicesStartTheRightRun) {
  struct Case {
    const char* key;
    size_t levels;
    int stars, lives, easy;
    bool hearts, oneHeart, special, fromOneGame;
    const char* next;
  } cases[] = {
      {"1", 3, 3, 3, 0, false, false, false, false, ""},
      {"2", 11, 7, 3, 3, true, false, false, false, ""},
      {"4", 3, 3, 3, 0, false, false, false, false, ""},
      {"5", 11, 7, 3, 1, true, false, false, false, ""},
      {"6", 11, 7, 3, 0, true, false, false, false, ""},
      {"7", 1, 1, 1, 0, true, true, false, false, "Ending2"},
      {"8", 33, -1, 1, 0, true, true, false, false, ""},
      {"cup", 1, -1, 1, 0, true, true, true, false, ""},
      {"lr", 5, -1, 1, 0, true, true, true, false, ""},
      {"math", 1, -1, 1, 0, true, true, true, true, ""},
      {"loose", 1, -1, 1, 0, true, true, true, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    auto app = OpenHub(true, {"0", "1", "2", "3", "4", "5", "6", "7"}, "", {{c.key, 4}});
    Hub()->Choose(c.key);
    // Read before the step, because the step changes the scene and Hub() would then be null.
    EXPECT_TRUE(Hub()->_isClicked);
    app->Step();
    EXPECT_EQ(flow::ActiveScene(), BaseController::CutSceneTutorialTransitionName);
    LevelManagement2* run = engine::FindObjectOfType<LevelManagement2>();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->WorldName, c.key);
    EXPECT_EQ(run->World.size(), c.levels);
    EXPECT_EQ(run->NumberStars, c.stars);
    EXPECT_EQ(run->Lives, c.lives);
    EXPECT_EQ(run->IndexLevelEasy, c.easy);
    EXPECT_EQ(run->DisplayHearts, c.hearts);
    EXPECT_EQ(run->OnlyOneHeart, c.oneHeart);
    EXPECT_EQ(run->IsSpecialOnly, c.special);
    EXPECT_EQ(run->ResultIsFromOnlyGame, c.fromOneGame);
    EXPECT_EQ(run->NextSceneName, c.next);
    EXPECT_EQ(run->ShuffleBagWorld != nullptr, c.stars == -1);
    EXPECT_EQ(run->CurrentRecord, c.stars == -1 ? 4 : 0);
  }
}

TEST(StoryHub, BigWorldsAreShuffledAndTheMarathonJoinsThem) {
  auto app = OpenHub(true, {});
  // Copies, since the reload further down replaces the hub that owns these lists. The first 11 of
  // the 33 levels must repeat World2 in this visit's shuffled order.
  std::vector<std::string> w2 = Hub()->World2, w8 = Hub()->GetWorld8();
  ASSERT_EQ(w8.size(), 33u);
  EXPECT_TRUE(std::equal(w2.begin(), w2.end(), w8.begin()));
  std::vector<std::string> sorted = w2;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"Level01", "Level02", "Level03", "Level05", "Level07", "Level08",
                                              "Level12", "Level20", "Level27", "Level28", "Level45"}));
  // Another visit draws other orders (three lists of eleven: all equal by chance is out).
  engine::Engine::Get().LoadSceneNow("Story");
  EXPECT_NE(Hub()->GetWorld8(), w8);
}

TEST(StoryHub, ExclamationTogglesThePanelWithoutBlockingChoices) {
  auto app = OpenHub(true, {"0", "1", "2"});
  ASSERT_TRUE(Shown("!"));
  EXPECT_FALSE(Hub()->Scroll->ActiveSelf());
  Hub()->Choose("!");
  EXPECT_TRUE(Hub()->Scroll->ActiveSelf());
  EXPECT_FALSE(Hub()->_isClicked);
  Hub()->Choose("!");
  EXPECT_FALSE(Hub()->Scroll->ActiveSelf());
  // No step follows, so the same hub is still there to receive the late "!". The panel was closed
  // just before, so a choice wrongly accepted would show it.
  Hub()->Choose("1");
  EXPECT_TRUE(Hub()->_isClicked);
  // Later choices are ignored.
  Hub()->Choose("!");
  EXPECT_FALSE(Hub()->Scroll->ActiveSelf());
}

// Goes through a real tap at the button's position instead of calling Choose, so the collider and
// the input path are covered as well.
TEST(StoryHub, TappingAWorldOnScreenStartsIt) {
  auto app = OpenHub(true, {"0"});
  app->Step(130);  // the back button has come in
  app->TapWorld(Button("1")->transform().Position());
  app->Step(3);
  EXPECT_EQ(flow::ActiveScene(), BaseController::CutSceneTutorialTransitionName);
  ASSERT_NE(engine::FindObjectOfType<LevelManagement2>(), nullptr);
  EXPECT_EQ(engine::FindObjectOfType<LevelManagement2>()->WorldName, "1");
}

TEST(StoryHub, HelpButtonsMarkTheHelpSeenAndOpenTheHelp) {
  auto app = OpenHub(true, {});
  Hub()->Choose("0");
  // The help counts as completed as soon as it is chosen, before its scene opens; the steps after
  // this give the transition time to finish.
  EXPECT_TRUE(GameDataHelper::LoadFile().CompletedWorlds.Contains("0"));
  app->Step(90);
  EXPECT_EQ(flow::ActiveScene(), "HelpTilt");
}

// A run lives on when the scene changes, as the transition screen relies on, so the hub itself has
// to remove it.
TEST(StoryHub, EnteringTheHubEndsAnyRun) {
  auto app = OpenHub(true, {});
  LevelManagement2::CreateStarRun(true, 7, {"Level01"}, "2", 3);
  engine::Engine::Get().LoadSceneNow("Story");
  app->Step(2);
  EXPECT_EQ(engine::FindObjectOfType<LevelManagement2>(true), nullptr);
}

TEST(StoryHub, HiddenCountersActOnTheTenthTouch) {
  // Reset: the progress goes, the settings stay.
  {
    auto app = OpenHub(true, {"0", "1", "2", "3"}, "", {{"smash", 9}});
    GameDataSettingsHelper::SaveFile(GameDataSettings(false, true, false, true));
    // Nine touches must leave all four completed worlds in place even after a step; the tenth
    // wipes them and reloads the hub.
    for (int i = 0; i < 9; ++i) Hub()->Choose("reset");
    app->Step();
    EXPECT_EQ(GameDataHelper::LoadFile().CompletedWorlds.Count(), 4u);
    Hub()->Choose("reset");
    app->Step(2);
    GameData cleared = GameDataHelper::LoadFile();
    EXPECT_EQ(cleared.CompletedWorlds.Count(), 0u);
    EXPECT_FALSE(cleared.Records.has_value());
    for (const char* key : {"1", "2", "3", "4", "5", "6", "7", "!"}) EXPECT_FALSE(Shown(key)) << key;
    EXPECT_EQ(GameDataSettingsHelper::LoadFile().Music, false);
    EXPECT_EQ(Hub()->_countReset, 0);  // a new visit starts counting again
  }
  // Full: everything completed, the last key added celebrated by the reloaded hub.
  {
    auto app = OpenHub(true, {"-1", "0"});
    // All ten touches land on one hub, with no step between them, so its counter reaches ten
    // before the reload.
    for (int i = 0; i < 10; ++i) Hub()->Choose("full");
    app->Step(2);
    GameData full = GameDataHelper::LoadFile();
    for (const char* key : {"-1", "0", "1", "2", "3", "4", "5", "6", "7"})
      EXPECT_TRUE(full.CompletedWorlds.Contains(key)) << key;
    EXPECT_FALSE(full.LastSuccessfulWorld.has_value());  // the reloaded hub has consumed it
    app->Step(20);
    // "7" was the last key added, so 20 steps later it is still being lit and its green is short
    // of 1.
    EXPECT_LT(Button("7")->sceneObject().GetComponent<engine::SpriteRenderer>()->GetColor().g, 0.99f);
    for (const char* key : {"0", "1", "2", "3", "4", "5", "6", "7"}) EXPECT_TRUE(Shown(key)) << key;
  }
  // List: the level list on the tenth touch, nothing before.
  {
    auto app = OpenHub(true, {});
    for (int i = 0; i < 9; ++i) Hub()->Choose("list");
    app->Step();
    EXPECT_EQ(flow::ActiveScene(), "Story");
    Hub()->Choose("list");
    app->Step();
    EXPECT_EQ(flow::ActiveScene(), "LevelList");
  }
}

}  // namespace
