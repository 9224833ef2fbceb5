// Where the simulated phone stands in for motion sensors, the help scenes and the objective
// panel show the desktop's controls, and the tilt help's phone leans with the keys. On a phone
// they stay as they are.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/ui/ui_element.h"
#include "game/CutScenes/Tutorial/DesktopTiltDemo.h"
#include "game/CutScenes/Tutorial/HelpTilt.h"
#include "game/CutScenes/Tutorial/TapSmartphone.h"
#include "game/Levels/LevelManagement/LoaderScene.h"
#include "menus_fixture.h"

using namespace menus;

namespace {

// Degrees about z in (-180, 180].
float Lean(const HelpTilt* help) {
  float z = help->Smartphone->transform().LocalEulerAngles().z;
  // Turns an angle past the half circle into a negative one: 336 becomes -24, which is a lean to
  // the right. The tests can then compare both directions around 0.
  return z > 180 ? z - 360 : z;
}

// Gives the marker text both when there is no caption object and when it carries no label, so the
// phone tests can check for absence with a plain comparison.
std::string Caption() {
  SceneObject* o = engine::Find("DesktopCaption");
  auto* label = o ? o->GetComponent<engine::TextLabel>() : nullptr;
  return label ? label->Text() : "<none>";
}

}  // namespace

TEST(DesktopControls, TheTiltHelpsPhoneLeansWithTheKeysAndShowsHowWhenLeftAlone) {
  LanguageGuard guard;
  // French has its own text for this caption, so one left in English would not pass the check
  // below.
  Lang::Use("fr");
  Game g({.scene = "HelpTilt", .desktop = true});
  g.Step();
  auto* help = Game::Find<HelpTilt>();
  auto* demo = Game::Find<DesktopTiltDemo>();
  ASSERT_NE(demo, nullptr);
  EXPECT_EQ(Caption(), Lang::Get().TiltWithKeys());
  for (const char* key : {"key_left", "key_right", "key_a", "key_d", "StickBase", "StickCap"})
    EXPECT_NE(engine::Find(key), nullptr) << key;

  struct Step {
    engine::Key key;  // held for a second
    float lean;       // degrees about z; leaning right turns clockwise
    // The sprite that must leave white while its key is held. The three others must stay white,
    // even the one that leans the phone the same way.
    engine::SpriteRenderer* lit;
  } steps[] = {
      {engine::Keys::Right, -24, demo->RightArrow.Get()},
      {engine::Keys::Left, 24, demo->LeftArrow.Get()},
      {engine::Keys::D, -24, demo->KeyD.Get()},
      {engine::Keys::A, 24, demo->KeyA.Get()},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.key);
    g.App().Key(s.key, true);
    // A full second lets the lean settle at its end value before it is compared to within half a
    // degree.
    g.Seconds(1);
    EXPECT_NEAR(Lean(help), s.lean, 0.5f);
    EXPECT_NE(s.lit->GetColor(), engine::Color::White()) << "the key held lights up";
    for (auto* other : {demo->LeftArrow.Get(), demo->RightArrow.Get(), demo->KeyA.Get(), demo->KeyD.Get()})
      if (other != s.lit) {
        EXPECT_EQ(other->GetColor(), engine::Color::White());
      }
    g.App().Key(s.key, false);
    // The release gets time as well: the phone must be level and the key white again before the
    // next key is tried, or the steps would disturb one another.
    g.Seconds(0.5f);
    EXPECT_NEAR(Lean(help), 0, 0.5f) << "let go, it comes back to level";
    EXPECT_EQ(s.lit->GetColor(), engine::Color::White());
  }

  // Left alone, it leans both ways by itself and lights the arrow that would do it.
  float most = 0, least = 0;
  // The extremes and the lit arrows are gathered over about five seconds, so the test does not
  // depend on which way the demonstration leans first or on its exact timing.
  bool litLeft = false, litRight = false;
  for (int frame = 0; frame < 5 * 60; ++frame) {
    g.Step();
    most = std::max(most, Lean(help));
    least = std::min(least, Lean(help));
    litLeft |= demo->LeftArrow->GetColor() != engine::Color::White();
    litRight |= demo->RightArrow->GetColor() != engine::Color::White();
  }
  EXPECT_TRUE(demo->Demonstrating());
  EXPECT_GT(most, 20);
  EXPECT_LT(least, -20);
  EXPECT_TRUE(litLeft && litRight);
  // One frame is enough: the demonstration must yield to the key at once, not finish its swing
  // first.
  g.App().Key(engine::Keys::Right, true);
  g.Step();
  EXPECT_FALSE(demo->Demonstrating()) << "a key takes over at once";
}

TEST(DesktopControls, TheTouchHelpShowsTheMouse) {
  Game g({.scene = "HelpTouch", .desktop = true});
  g.Step();
  auto* tap = Game::Find<TapSmartphone>();
  ASSERT_NE(tap, nullptr);
  EXPECT_EQ(tap->Sprites, engine::Sprites::Frames("Icons/mouse"));
  EXPECT_EQ(Caption(), Lang::Get().TouchWithMouse());
}

TEST(DesktopControls, OnAPhoneTheHelpScenesStayAsTheyAre) {
  {
    // The inner block ends this game before the touch game below is created, so the second set of
    // lookups cannot find objects of the first.
    Game tilt({.scene = "HelpTilt"});
    tilt.Step();
  EXPECT_EQ(Game::Find<DesktopTiltDemo>(), nullptr);
  EXPECT_NE(Game::Find<TiltRotation>(), nullptr) << "the phone rocks by itself";
  EXPECT_EQ(engine::Find("key_left"), nullptr);
  EXPECT_EQ(Caption(), "<none>");
  tilt.App().Key(engine::Keys::Right, true);
  tilt.Seconds(0.5f);
  // The limit lies below the 24 degrees a held key reaches on the desktop and leaves room for the
  // phone's own rocking.
  EXPECT_LT(std::abs(Lean(Game::Find<HelpTilt>())), 16.5f) << "only its own rocking";
  }

  Game touch({.scene = "HelpTouch"});
  touch.Step();
  EXPECT_EQ(Game::Find<TapSmartphone>()->Sprites, engine::Sprites::Frames("Icons/tap"));
  EXPECT_EQ(Caption(), "<none>");
}

TEST(DesktopControls, TheObjectivePanelShowsTheKeysForTiltAndTheMouseForTouch) {
  struct Case {
    bool desktop;
    const char* tilt;
    const char* tap;
  } cases[] = {{true, "Icons/keys", "Icons/mouse"}, {false, "Icons/tilt", "Icons/tap"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.desktop ? "desktop" : "phone");
    Game g({.scene = "CutSceneTutorial01", .desktop = c.desktop, .levels = {"Level29"}});
    g.Step();
    auto* loader = Game::Find<LoaderScene>();
    ASSERT_NE(loader, nullptr);
    struct Kind {
      ControllerType type;
      const char* folder;
      engine::UIImage* icon;
      // Kept so that the panel can be destroyed by hand at the end; having been taken out of scene
      // unloading, it would otherwise stay around.
      SceneObject* panel;
    } kinds[] = {{ControllerType::Gyroscope, c.tilt, nullptr, nullptr}, {ControllerType::Touch, c.tap, nullptr, nullptr}};
    for (Kind& k : kinds) {
      Level level("probe", k.type, 0, true);
      k.panel = engine::Instantiate(LoaderScene::DescriptionPath, {-9, 0, 0});
      engine::DontDestroyOnLoad(k.panel);  // the cut scene soon moves on into its mini-game
      k.icon = loader->RenderControllerType(k.panel, &level);
      ASSERT_NE(k.icon, nullptr) << k.folder;
    }
    // They move on real time: every picture of their set shows within two turns, and no other.
    std::set<std::string> shown[2];
    // Sampling every frame for 150 frames collects the names of all pictures that appear.
    // Comparing the sets then finds both a picture that never shows and one from another folder.
    for (int frame = 0; frame < 150; ++frame) {
      g.Step();
      for (int i = 0; i < 2; ++i) shown[i].insert(kinds[i].icon->GetSprite()->name);
    }
    for (int i = 0; i < 2; ++i) {
      std::vector<engine::SpritePtr> frames = engine::Sprites::Frames(kinds[i].folder);
      // Asserted rather than expected, because frames[1] is read below.
      ASSERT_EQ(frames.size(), 3u) << kinds[i].folder;
      std::set<std::string> expected;
      for (const auto& f : frames) expected.insert(f->name);
      // The phone's tilt icon is the exception: only the middle picture of its folder may appear,
      // while the other icons must go through all three of theirs.
      if (kinds[i].folder == std::string("Icons/tilt")) expected = {frames[1]->name};  // the still phone rocks
      EXPECT_EQ(shown[i], expected) << kinds[i].folder;
      engine::Destroy(kinds[i].panel);
    }
  }
}

TEST(DesktopControls, TheCaptionsStayInsideTheirPanelInEveryLanguage) {
  LanguageGuard guard;
  for (const char* code : {"en", "fr", "it", "pt", "ru", "es", "ja", "ko", "zh", "vi"}) {
    for (const char* scene : {"HelpTilt", "HelpTouch"}) {
      SCOPED_TRACE(std::string(code) + " " + scene);
      // The language is set before the game is created, so the scene builds its caption in it.
      Lang::Use(code);
      Game g({.scene = scene, .desktop = true});
      g.Step();
      auto* caption = engine::Find("DesktopCaption")->GetComponent<engine::TextLabel>();
      engine::Bounds text = caption->WorldBounds();
      engine::Bounds panel = Game::Find<HelpScene>()->GreenBackground->WorldBounds();
      // An empty caption would fit into any panel, so a minimum width is required before the edges
      // mean anything.
      EXPECT_GT(text.Size().x, 1.0f) << "the caption is drawn";
      // At least 0.2 units must stay free on the left and on the right. Only the width is checked,
      // since that is what changes with the length of a translation.
      EXPECT_GE(text.Min().x, panel.Min().x + 0.2f);
      EXPECT_LE(text.Max().x, panel.Max().x - 0.2f);
    }
  }
}
