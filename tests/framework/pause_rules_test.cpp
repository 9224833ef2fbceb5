// The pause rules every mini-game relies on: the home button, the music while paused, the
// hidden menu button, where and when the menu button appears, and the one refit that counts.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen_fit.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework_fixture.h"
#include "game/Models/SoundManager.h"
#include "game/Testing/MiniGameHarness.h"

using namespace game;
using engine::Time;
using engine::Vec3;

namespace {

// A probe whose menu corner can be chosen and which places one object from the screen fit,
// as mini-games place their screen-dependent actors.
class PauseProbe : public fixture::ProbeController {
 public:
  using ProbeController::ProbeController;
  // Read through DefaultButtonPosition. A test sets it right after the harness is built, before
  // the menu button comes at 0.2 s.
  MenuButtonPosition corner = MenuButtonPosition::TopRight;
  int placements = 0;
  MenuButtonPosition DefaultButtonPosition() override { return corner; }
  // Counts its calls and puts the marker at the x of the right border. A second call would find
  // the marker by name and move it instead of creating another, so a repeated placement shows up
  // both in the count and in the marker's position.
  void LateInitializationFromScreenFitInternal() override {
    ++placements;
    engine::SceneObject* marker = engine::Find("Marker");
    if (!marker) marker = engine::CreateObject("Marker");
    marker->transform().SetPosition({GetBorderRight()->transform().Position().x, 0, 0});
  }
};

// SetUpProbe gets an empty level list here, and Level31 is registered by hand so that its scene is
// built with PauseProbe. ControllerAs<PauseProbe> in the tests below depends on that.
HarnessOptions PauseScene() {
  return HarnessOptions::For("Level31").WithSetup([](engine::Engine& e) {
    fixture::SetUpProbe(e, {});
    e.RegisterScene("Level31", [] { fixture::BuildProbeSceneWith<PauseProbe>("Level31"); });
  });
}

// Looks the button up by name on every call, so the result is empty until the button has been
// created. The corner test uses this to check that it does not come too early.
engine::Ref<engine::SceneObject> MenuButton() { return engine::Find("menuButton"); }

TEST(PauseRules, TheHomeButtonRestoresTheTimeScaleKillsTheTweensAndGoesToTheHub) {
  MiniGameHarness h(PauseScene());
  h.StepSeconds(0.3f);
  engine::Ref<engine::SceneObject> button = MenuButton();
  ASSERT_TRUE(button);
  // Half speed rather than 1, so that the check at the end tells a restored scale from one that
  // was merely reset to 1.
  Time::SetTimeScale(0.5f);  // a slow-motion mini-game
  engine::Sequence running = engine::Tween::Sequence();
  // The interval is far longer than the test runs, so the sequence can only become inactive by
  // being killed, not by coming to its end.
  running.AppendInterval(100);
  h.Step();
  ASSERT_TRUE(running.IsActive());

  h.TapWorld(button->transform().Position());
  h.Step(2);
  ASSERT_TRUE(h.Controller() && h.Controller()->IsPause());
  // The home button is looked up only once the pause is confirmed, and its own position is then
  // tapped.
  engine::Ref<engine::SceneObject> home = engine::Find(BaseLevelController::HouseButtonName);
  ASSERT_TRUE(home);
  h.TapWorld(home->transform().Position());
  h.Step(2);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f) << "a time scale left at 0 would freeze the hub";
  EXPECT_FALSE(running.IsActive()) << "the mini-game's tweens die with it";
  EXPECT_EQ(engine::Engine::Get().ActiveSceneName(), "Story");
}

TEST(PauseRules, TheMusicAndTheAdditionalSoundHoldWhilePaused) {
  MiniGameHarness h(PauseScene().WithSoundManager());
  SoundManager* sm = SoundManager::Instance.Get();
  ASSERT_NE(sm, nullptr);
  sm->PlayIntro();
  SoundManager::PlayAdditionalSound(sm->Explosion);
  // Half a second takes the scene past the 0.2 s after which the menu button appears, while both
  // sounds must still be playing for the pause to have something to hold.
  h.StepSeconds(0.5f);
  engine::Ref<engine::AudioSource> music = sm->MusicSource, additional = sm->AdditionalEffectsSource;
  ASSERT_TRUE(music && additional);
  ASSERT_TRUE(music->IsPlaying());
  ASSERT_TRUE(additional->IsPlaying());

  engine::Ref<engine::SceneObject> button = MenuButton();
  ASSERT_TRUE(button);
  h.TapWorld(button->transform().Position());
  h.Step(2);
  ASSERT_TRUE(h.Controller() && h.Controller()->IsPause());
  EXPECT_TRUE(music->IsPaused());
  EXPECT_TRUE(additional->IsPaused());

  // Resuming goes through the play button as a player would do it, and the same two sources must
  // then be playing again.
  engine::Ref<engine::SceneObject> play = engine::Find(BaseLevelController::PlayButtonName);
  ASSERT_TRUE(play);
  h.TapWorld(play->transform().Position());
  h.Step(2);
  ASSERT_TRUE(h.Controller());
  EXPECT_FALSE(h.Controller()->IsPause());
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(additional->IsPlaying());
}

TEST(PauseRules, AHiddenMenuButtonCannotBeTouchedButEscapeStillPauses) {
  MiniGameHarness h(PauseScene().WithSoundManager());
  SoundManager::Instance->HideMenuButton = true;
  h.StepSeconds(1.5f);  // well past the fade-in a visible button would have
  engine::Ref<engine::SceneObject> button = MenuButton();
  ASSERT_TRUE(button) << "the button still exists";
  // Two separate things hide the button: the disabled collider keeps taps from reaching it, and
  // the zero alpha keeps it from being seen. The tap that follows lands on its very position and
  // must not pause.
  EXPECT_FALSE(button->GetComponent<engine::Collider2D>()->Enabled());
  EXPECT_EQ(button->GetComponentInChildren<engine::SpriteRenderer>(true)->GetColor().a, 0);
  h.TapWorld(button->transform().Position());
  h.Step(2);
  ASSERT_TRUE(h.Controller());
  EXPECT_FALSE(h.Controller()->IsPause());
  // The key is held for one frame and released. It pauses without the button, so hiding the button
  // does not take the pause away from the player.
  h.Key(engine::Keys::Escape, true);
  h.Step();
  h.Key(engine::Keys::Escape, false);
  EXPECT_TRUE(h.Controller()->IsPause());
}

TEST(PauseRules, TheMenuButtonComesAfterAFifthOfASecondInItsCorner) {
  struct Case {
    BaseLevelController::MenuButtonPosition corner;
    bool top;
  } cases[] = {{BaseLevelController::MenuButtonPosition::TopRight, true},
               {BaseLevelController::MenuButtonPosition::BottomRight, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.top ? "top right" : "bottom right");
    MiniGameHarness h(PauseScene());
    engine::Ref<PauseProbe> probe = h.ControllerAs<PauseProbe>();
    ASSERT_TRUE(probe);
    // The corner has to be set before the first steps, because the button is placed when it
    // appears and the probe starts out with TopRight.
    probe->corner = c.corner;
    // At sixty frames a second, 11 steps are about 0.18 s and the 14 reached below about 0.23 s,
    // so the two checks lie on either side of 0.2 s.
    h.Step(11);
    EXPECT_FALSE(MenuButton()) << "not before 0.2 s";
    h.Step(3);
    engine::Ref<engine::SceneObject> button = MenuButton();
    ASSERT_TRUE(button) << "there right after 0.2 s";
    ASSERT_TRUE(probe);
    engine::Bounds b = button->GetComponentInChildren<engine::SpriteRenderer>(true)->WorldBounds();
    float right = probe->GetBorderRight()->transform().Position().x;
    float edge = (c.top ? probe->GetBorderTop() : probe->GetBorderBottom())->transform().Position().y;
    // The button sits one full button width in from the right border, and one full height in from
    // the top or bottom border. The height is therefore subtracted at the top and added at the
    // bottom.
    EXPECT_NEAR(button->transform().Position().x, right - b.Size().x, 1e-3);
    EXPECT_NEAR(button->transform().Position().y, c.top ? edge - b.Size().y : edge + b.Size().y, 1e-3);
  }
}

// A scene that shows more of its world (a taller view) gets the same menu and pause buttons on
// the screen as one that shows the usual ten units: they are not shrunk with the view.
TEST(PauseRules, TheMenuAndPauseButtonsKeepTheirSizeOnTheScreenWhateverTheView) {
  // Height on the screen in pixels: world height times pixels per unit. A missing object gives 0,
  // which the checks for more than 20 pixels catch; otherwise two missing buttons would compare as
  // equal.
  auto pixels = [](const char* name) {
    engine::Ref<engine::SceneObject> o = engine::Find(name);
    if (!o) return 0.0f;
    return o->GetComponentInChildren<engine::SpriteRenderer>(true)->WorldBounds().Size().y *
           engine::Camera::Main()->PixelsPerUnit();
  };
  float menu[2] = {}, house[2] = {};
  // A button that kept its world size would shrink to 10/16 of its pixels in the taller view. From
  // 20 pixels that is a loss of 7.5, well outside the tolerance of 1.
  const float heights[] = {10, 16};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE("a view " + std::to_string(heights[i]) + " units tall");
    MiniGameHarness h(PauseScene());
    auto* fit = engine::FindObjectOfType<engine::ScreenFit>();
    ASSERT_NE(fit, nullptr);
    // The new height is fitted before any step is made here, so the button is created under the
    // view being tested. The orthographic size is half the height: 5 for 10 units and 8 for 16.
    fit->designHeight = heights[i];
    fit->Fit();
    h.Step(20);
    EXPECT_NEAR(engine::Camera::Main()->OrthographicSize(), heights[i] / 2, 1e-3);
    menu[i] = pixels("menuButton");
    h.ControllerAs<PauseProbe>()->ShowPause();
    h.Step();
    house[i] = pixels(BaseLevelController::HouseButtonName);
  }
  EXPECT_GT(menu[0], 20);
  EXPECT_NEAR(menu[1], menu[0], 1);
  EXPECT_GT(house[0], 20);
  EXPECT_NEAR(house[1], house[0], 1);
}

TEST(PauseRules, OnlyTheFirstScreenFitPlacesTheMiniGamesObjects) {
  MiniGameHarness h(PauseScene());
  h.Step(2);
  engine::Ref<PauseProbe> probe = h.ControllerAs<PauseProbe>();
  ASSERT_TRUE(probe);
  ASSERT_EQ(probe->placements, 1);
  engine::Ref<engine::SceneObject> marker = engine::Find("Marker");
  ASSERT_TRUE(marker);
  // The marker took the x of the right border, so this value also records where the border stood
  // before the resize.
  float placedAt = marker->transform().Position().x;

  h.App().Resize(1600, 600);  // the screen fit runs again and moves the side borders
  h.Step(2);
  ASSERT_TRUE(probe && marker);
  // Without this check the test would prove nothing: if the border had not moved, a marker placed
  // a second time would end up at the same x.
  ASSERT_NE(probe->GetBorderRight()->transform().Position().x, placedAt) << "the refit happened";
  EXPECT_EQ(probe->placements, 1);
  EXPECT_EQ(marker->transform().Position().x, placedAt);
  EXPECT_FALSE(probe->canLateInitializationFromScreenFit);
}

}  // namespace
