// The scene loader: the level transition's text, icon and clocks, the plain transition, the
// back button, and scenes that are not in the game yet.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_element.h"
#include "flow_fixture.h"
#include "game/Attributes/LevelDeclarations.h"
#include "game/Languages/Lang.h"
#include "game/Levels/LevelScenes.h"

using namespace game;
using engine::Time;
using engine::Vec3;

namespace {

// Runs the scene loader from the probe scene and follows it frame by frame: the objective panel
// appears at once, the target scene loads about a second later, and the panel then goes away. The
// tests find the panel by its object name "description" and read time through the frames stepped,
// 60 to a second. Time scale and language are shared state, so the tests check that time runs
// again after a transition, and the fixture resets the language.
SceneObject* Panel() { return engine::Find("description"); }

// A missing panel and a panel without text both give the marker string, so a comparison fails with
// a readable message instead of a null access.
std::string PanelText() {
  SceneObject* p = Panel();
  auto* t = p ? p->GetComponentInChildren<engine::UIText>(true) : nullptr;
  return t ? t->Text() : "<no panel>";
}

// Frames until the active scene is `name`, at most `limit`; -1 when it never is.
int FramesUntilScene(engine::HeadlessApp& app, const std::string& name, int limit) {
  // Steps before it looks, so the count starts at 1 even if the scene is already active, and any
  // positive result means it was reached.
  for (int f = 1; f <= limit; ++f) {
    app.Step();
    if (flow::ActiveScene() == name) return f;
  }
  return -1;
}

class LoaderTest : public ::testing::Test {
 protected:
  // The language outlives the app, so a test that picks French would otherwise change the texts of
  // the next one.
  void TearDown() override { Lang::ResetForTesting(); }
};

// The tilt icon is for a lone Gyroscope or a lone Accelerometer. Any combination gets the tap
// icon, even the two tilt sensors together, so testing a single flag bit in the loader would break
// the mixed cases.
TEST_F(LoaderTest, IconAndOffsetFollowTheControllerType) {
  auto app = flow::MakeApp("LoaderProbe");
  app->Step();
  struct Case {
    ControllerType type;
    const char* icon;
    float offset;
  } cases[] = {
      {ControllerType::Gyroscope, "TiltSmartphone", 175},
      {ControllerType::Accelerometer, "TiltSmartphone", 175},
      {ControllerType::Gyroscope | ControllerType::Touch, "TapSmartphone", 155},
      {ControllerType::Gyroscope | ControllerType::Accelerometer, "TapSmartphone", 155},
      {ControllerType::Touch, "TapSmartphone", 155},
      {ControllerType::NotDefined, "TapSmartphone", 155},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Level level("probe", c.type, 0, true);
    SceneObject* panel = engine::Instantiate(LoaderScene::DescriptionPath, {-9, 0, 0});
    ASSERT_NE(panel, nullptr);
    engine::UIImage* icon = flow::g_loader->RenderControllerType(panel, &level);
    ASSERT_NE(icon, nullptr);
    // Instantiate appends "(Clone)" to the name, which the lookups further down rely on too.
    EXPECT_EQ(icon->sceneObject().Name(), std::string(c.icon) + "(Clone)");
    EXPECT_EQ(icon->transform().Parent(), &panel->transform());
    EXPECT_TRUE(icon->sceneObject().ActiveInHierarchy());
    EXPECT_EQ(LoaderScene::GetPositionYBasedOnLevel(&level), c.offset);
    engine::Destroy(panel);
  }
  // Without a level there is no controller type to show, and the loader answers with null instead
  // of a default icon.
  SceneObject* panel = engine::Instantiate(LoaderScene::DescriptionPath, {-9, 0, 0});
  EXPECT_EQ(flow::g_loader->RenderControllerType(panel, nullptr), nullptr);
}

TEST_F(LoaderTest, LevelTransitionShowsTheObjectiveThenFreezesTheNewSceneForHalfASecond) {
  Lang::Use("fr");
  auto app = flow::MakeApp("LoaderProbe", {"Level21"});
  app->Step();
  flow::g_loader->LoadSceneWithName("Level21");
  // Read before any frame is stepped: the panel and its text must exist as soon as the call
  // returns.
  EXPECT_EQ(PanelText(), "Calcul mental");
  // The tap icon stands 155 canvas units under the text.
  SceneObject* text = Panel()->transform().Find("Text") ? &Panel()->transform().Find("Text")->sceneObject() : nullptr;
  SceneObject* icon = Panel()->transform().Find("TapSmartphone(Clone)")
                          ? &Panel()->transform().Find("TapSmartphone(Clone)")->sceneObject()
                          : nullptr;
  ASSERT_TRUE(text && icon);
  EXPECT_FLOAT_EQ(icon->transform().LocalPosition().y, text->transform().LocalPosition().y - 155);
  EXPECT_FLOAT_EQ(icon->transform().LocalPosition().x, text->transform().LocalPosition().x);

  // One second at 60 frames per second, with two frames of slack for where in the frame the load
  // falls.
  int loadedAt = FramesUntilScene(*app, "Level21", 120);
  EXPECT_NEAR(loadedAt, 60, 2);
  // Frozen behind the fading backdrop, the objective still readable, then time runs.
  app->Step(10);
  // Counted from the load, the three checks fall at frames 10, 35 and 70. The half-second freeze
  // ends near frame 30, so the first is inside it and the second just past it; by the third the
  // panel must be gone as well.
  EXPECT_EQ(Time::TimeScale(), 0);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(PanelText(), "Calcul mental");
  app->Step(25);
  EXPECT_EQ(Time::TimeScale(), 1);
  app->Step(35);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(flow::ActiveScene(), "Level21");
}

TEST_F(LoaderTest, ObjectiveFallsBackToTheInternalTitle) {
  Lang::Use("en");
  auto app = flow::MakeApp("LoaderProbe", {"Level04", "Level21"});
  app->Step();
  flow::g_loader->LoadSceneWithName("Level04");  // outside the story: no objective text
  EXPECT_EQ(PanelText(), "Goalkeeper");
  // The title fallback does not affect the icon, which still follows the declared controller type,
  // here a tilt one.
  EXPECT_NE(Panel()->transform().Find("TiltSmartphone(Clone)"), nullptr);
}

TEST_F(LoaderTest, LevelTransitionStartedWhileFrozenLoadsOnceTimeRuns) {
  auto app = flow::MakeApp("LoaderProbe", {"Level21"});
  app->Step();
  // Frozen before the transition starts, so the clock for the load stands still through the 50
  // frames below while real time goes on.
  Time::SetTimeScale(0);
  flow::g_loader->LoadSceneWithName("Level21");
  app->Step(50);
  EXPECT_EQ(flow::ActiveScene(), "LoaderProbe");
  Time::SetTimeScale(1);
  // The panel's own real-time sequence ends while the load is still ahead in game time; the
  // mini-game must load all the same.
  EXPECT_GT(FramesUntilScene(*app, "Level21", 240), 0);
  // Well past the half-second freeze that follows a load, so a time scale still at 0 here would
  // mean that nothing released it.
  app->Step(120);
  EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(LoaderTest, MissingSceneLogsAndReturnsToTheStoryHub) {
  // A declared mini-game that has no scene (yet); until every one is built.
  std::string missing;
  for (const game::LevelDeclaration& d : game::LevelDeclarations())
    if (!game::FindMiniGame(d.sceneName)) {
      missing = d.sceneName;
      break;
    }
  if (missing.empty()) GTEST_SKIP() << "every declared mini-game has its scene";
  auto app = flow::MakeApp("LoaderProbe");
  // The probe scene takes the hub's name, so the fallback has somewhere plain to land.
  app->engine().RegisterScene("Story", flow::BuildLoaderProbe);
  app->Step();
  flow::LogCatcher log;
  flow::g_loader->LoadSceneWithName(missing);
  EXPECT_GT(FramesUntilScene(*app, "Story", 120), 0);
  EXPECT_TRUE(log.Contains("'" + missing + "' is not in the game"));
  // A failed load must still finish the transition: the panel is removed and time runs, or the hub
  // would be left frozen behind it.
  app->Step(60);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(Time::TimeScale(), 1);

  // The plain transition and a direct load fall back the same way.
  LoaderScene::CreateTransition(missing);
  app->Step(40);
  EXPECT_EQ(flow::ActiveScene(), "Story");
  // The hub was already active before the second transition, so the scene check alone would pass
  // if nothing happened. The second log line proves that the load was tried and fell back.
  EXPECT_EQ(log.Count("'" + missing + "' is not in the game"), 2);
}

TEST_F(LoaderTest, PlainTransitionLoadsAtBlackAndClearsAfter) {
  auto app = flow::MakeApp("LoaderProbe", {"Level21"});
  app->Step();
  LoaderScene::CreateTransition("Level21");
  int loadedAt = FramesUntilScene(*app, "Level21", 60);
  // Half a second, against one second for the transition with an objective.
  EXPECT_NEAR(loadedAt, 30, 2);
  app->Step(30);
  EXPECT_EQ(Panel(), nullptr);
}

TEST_F(LoaderTest, BackButtonAppearsOneUnitInFromTheBorders) {
  auto app = flow::MakeApp("LoaderProbe");
  app->Step(2);
  SceneObject* back = engine::CreateObject("back");
  back->transform().SetPosition({3, 3, -2});
  auto* sprite = back->AddComponent<engine::SpriteRenderer>(engine::Sprites::Get("UI/back_button"));
  SceneObject* left = engine::Find("LeftBorder");
  SceneObject* top = engine::Find("TopBorder");
  // Hides the sprite at once and brings it in later: still fully clear after 17 frames, fully
  // opaque by frame 50.
  LoaderScene::HandleBackButton(sprite, left, top);
  EXPECT_EQ(sprite->GetColor().a, 0);
  app->Step(17);  // 0.28 s
  EXPECT_EQ(sprite->GetColor().a, 0);
  app->Step(33);  // 0.83 s
  EXPECT_FLOAT_EQ(sprite->GetColor().a, 1);
  Vec3 p = back->transform().Position();
  // The starting x and y of 3 are replaced by places measured from the borders, one unit right of
  // the left one and one unit below the top one. The depth of -2 must survive the move.
  EXPECT_NEAR(p.x, left->transform().Position().x + 1, 1e-4);
  EXPECT_NEAR(p.y, top->transform().Position().y - 1, 1e-4);
  EXPECT_EQ(p.z, -2);
}

TEST_F(LoaderTest, KeepScreenAwakeSetsNeverSleepAnd60Fps) {
  auto app = flow::MakeApp("LoaderProbe");
  // Set to another value first, so that the check for 60 cannot pass on a rate that was already
  // there.
  Time::SetTargetFrameRate(30);
  LoaderScene::KeepScreenAwake();
  EXPECT_EQ(engine::ScreenSleep::Timeout(), engine::ScreenSleep::NeverSleep);
  EXPECT_EQ(Time::TargetFrameRate(), 60);
}

}  // namespace
