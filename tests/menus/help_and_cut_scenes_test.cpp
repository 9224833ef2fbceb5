// The help scenes, the animated phone icons, and the cut scenes that lead into a mini-game.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/CutScenes/Tutorial/HelpTilt.h"
#include "game/CutScenes/Tutorial/TapSmartphone.h"
#include "game/Levels/LevelManagement2.h"
#include "menus_fixture.h"

using namespace menus;

// Checks that the help scenes hold the player until their story is told, that the phone icon stops
// after its set number of changes, and that the cut scenes reach their mini-games. The help and
// cut-scene tests open a scene by name, step frames and watch the active scene and the transition
// panels. The icon test builds its object by hand in an empty scene, so nothing else touches it.
TEST(HelpScenes, TouchesWaitForTheEndOfTheStoryThenTheFirstLeavesForTheHub) {
  struct Case {
    const char* scene;
    float storySeconds;
  } cases[] = {{"HelpTilt", 4.3f}, {"HelpTouch", 1.9f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Game g({.scene = c.scene});
    g.Step();
    // Looked up as HelpScene, the type both scenes' objects share, so the same checks serve each
    // of them.
    engine::Ref<HelpScene> help = Game::Find<HelpScene>();
    ASSERT_TRUE(help);
    EXPECT_EQ(help->GreenBackground->GetColor().a, 0.f) << "the panels start hidden";
    // Tap now and then until just before the story ends: nothing happens.
    while (engine::Time::TimeSinceLevelLoad() < c.storySeconds - 0.25f) {
      g.TapAt({0, 0, 0});
      // With the tap's two frames a pass lasts 12 frames, or 0.2 s. For HelpTilt the loop
      // therefore ends between 4.05 and 4.25 s, still short of 4.3 s, and the 0.2 s waited below
      // carry it over.
      g.Step(10);
    }
    ASSERT_TRUE(help) << "touches during the story do not leave it";
    EXPECT_FALSE(help->CanBeTouched());
    EXPECT_EQ(Game::Panels(), 0);
    g.Seconds(0.2f);
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->CanBeTouched());
    g.TapAt({3, -2, 0});
    g.TapAt({-3, 2, 0});
    EXPECT_EQ(Game::Panels(), 1) << "a second touch during the fade does nothing";
    EXPECT_TRUE(g.UntilScene("Story", 1.0f));
  }
}

TEST(HelpScenes, ReturnAndSpaceGoOnAsATouchDoesOnceTheCueShows) {
  for (const char* scene : {"HelpTilt", "HelpTouch"}) {
    for (engine::Key key : {engine::Keys::Return, engine::Keys::Space, engine::Keys::KeypadEnter}) {
      SCOPED_TRACE(std::string(scene) + " key " + std::to_string(key));
      Game g({.scene = scene});
      g.Step();
      HelpScene* help = Game::Find<HelpScene>();
      // Short of both story ends, 1.9 s for HelpTouch and 4.3 s for HelpTilt, so one wait serves
      // both scenes.
      g.Seconds(1.5f);
      g.Press(key);
      EXPECT_EQ(Game::Panels(), 0) << "too early: the story is still told";
      EXPECT_EQ(help->ContinueHint->GetColor().a, 0.f);
      // Polled and not timed, because the two stories differ in length.
      ASSERT_TRUE(g.Until([&] { return help->CanBeTouched(); }, 5));
      g.Seconds(0.5f);
      EXPECT_GT(help->ContinueHint->GetColor().a, 0.9f);
      g.Press(key);
      g.Press(key);
      EXPECT_EQ(Game::Panels(), 1);
      EXPECT_TRUE(g.UntilScene("Story", 1.0f));
    }
  }
}

TEST(HelpScenes, PanelsAndMarksEndInTheirSceneColours) {
  Game g({.scene = "HelpTilt"});
  g.Seconds(0.05f);
  engine::Ref<HelpTilt> help = Game::Find<HelpTilt>();
  g.Seconds(6);
  ASSERT_TRUE(help) << "the help waits for a touch";
  for (engine::SpriteRenderer* s : {help->RedBackground.Get(), help->GreenBackground.Get(), help->RedIcon.Get(),
                                    help->GreenIcon.Get(), help->RedCat.Get(), help->GreenCat.Get()})
    EXPECT_FLOAT_EQ(s->GetColor().a, 1.f) << s->sceneObject().Name();
  // The alpha check alone would also pass if both panels had ended in the same colour.
  EXPECT_NE(help->RedBackground->GetColor(), help->GreenBackground->GetColor());
}

TEST(PhoneIcons, TapIconChangesPictureMaxLoopTimesThenStandsStill) {
  Game g({.scene = "Blank"});
  std::vector<engine::SpritePtr> frames = engine::Sprites::Frames("Icons/tap");
  ASSERT_EQ(frames.size(), 3u);
  for (int maxLoop : {0, 2, 5}) {
    SceneObject* o = engine::CreateObject("Tap");
    auto* image = o->AddComponent<engine::SpriteRenderer>(frames[0]);
    auto* tap = o->AddComponent<TapSmartphone>();
    tap->Sprites = frames;
    tap->Renderer = image;
    tap->FrameSeconds = 0.1f;
    tap->MaxLoop = maxLoop;
    std::vector<std::string> shown;
    // 90 frames are 1.5 s. At 0.1 s a picture even five changes are over after about 0.5 s, and
    // the rest of the time shows that the icon stands still.
    for (int f = 0; f < 90; ++f) {
      g.Step();
      // Notes a picture only when it differs from the last one, so the list holds the first
      // picture and one entry for each change.
      if (shown.empty() || shown.back() != image->GetSprite()->name) shown.push_back(image->GetSprite()->name);
    }
    EXPECT_EQ(tap->loop, maxLoop);
    EXPECT_EQ(static_cast<int>(shown.size()), 1 + maxLoop) << "MaxLoop " << maxLoop;
    // The pictures wrap around: with three frames, five changes go 1, 2, 0, 1, 2 and end on index
    // 5 % 3 = 2.
    EXPECT_EQ(image->GetSprite(), frames[static_cast<size_t>(maxLoop % 3)]);
    engine::Destroy(o);
  }
}

TEST(CutScenes, EachLeadsIntoItsMiniGameThroughTheObjectivePanel) {
  struct Case {
    const char* scene;
    const char* level;
    float maxSeconds;
  } cases[] = {
      {"CutSceneTutorial01", "Level29", 4},
      {"CutScene01", "Level11", 12},
      {"CutSceneTutorial", "Level29", 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Game g({.scene = c.scene, .levels = {"Level29", "Level11"}});
    bool sawPanel = false;
    ASSERT_TRUE(g.Until(
        [&] {
          // Gathered on each frame of the wait, because the panel may be gone again by the time
          // the mini-game is active.
          sawPanel |= Game::Panels() > 0;
          return Game::Scene() == c.level;
        },
        c.maxSeconds));
    EXPECT_TRUE(sawPanel);
    if (std::string(c.level) == "Level29") {
      LevelManagement2* run = Game::Find<LevelManagement2>();
      ASSERT_NE(run, nullptr) << "the scene's run goes on into the mini-game";
      EXPECT_EQ(run->Index, 1);
    }
  }
}
