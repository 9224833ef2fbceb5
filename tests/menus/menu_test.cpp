// The main menu: first play and later plays, the sun, the hidden gestures, the gyroscope
// check and the services that outlive it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/CutScenes/Menu/Menu.h"
#include "game/CutScenes/Menu/MenuActors.h"
#include "game/Models/FocusOnOff.h"
#include "menus_fixture.h"

using namespace menus;

namespace {

// Plays the main menu through taps and checks where each leads: the introduction on a first play,
// the hub on later ones, the settings and the credits, and two flags flipped by repeated taps. A
// game without a seed starts with fresh progress, while seeded worlds are saved before the menu is
// built, since the menu chooses its sun and its way to the hub from them. The sound manager and
// the focus object outlive the scene, so the last test counts them over several visits.
Menu* TheMenu() { return Game::Find<Menu>(); }

int CountNamed(const std::string& name) {
  int n = 0;
  // Objects already marked for destruction can still be in the engine's list, and would make the
  // count too high.
  for (auto& o : engine::Engine::Get().Objects())
    if (!o->DestroyRequested() && o->Name() == name) ++n;
  return n;
}

void SeedProgress(const std::vector<std::string>& worlds) {
  // One call for each world, so the file builds up in the order given. With "-1" among them the
  // play button skips the introduction.
  for (const std::string& w : worlds) GameDataHelper::SaveFile(w);
}

}  // namespace

TEST(MenuFirstPlay, IntroductionThrowsThreeCloudsAtTheSunAndEndsInTheHub) {
  Game g;
  g.Step();
  engine::Ref<Menu> menu = TheMenu();
  ASSERT_TRUE(menu);
  // The sun depends on the progress: it is there on a fresh start and once world "6" is saved, but
  // not with "-1" alone.
  SceneObject* sun = menu->Sun();
  ASSERT_NE(sun, nullptr) << "a fresh progress shows the sun";
  g.Tap(menu->PlayButton.Get());
  EXPECT_TRUE(GameDataHelper::LoadFile().IntroductionPlayed()) << "saved before the introduction plays";
  ASSERT_TRUE(menu) << "the introduction plays in the menu";
  EXPECT_TRUE(menu->IntroductionStarted());
  EXPECT_FALSE(menu->PlayButton->GetComponent<engine::Collider2D>()->Enabled());
  EXPECT_EQ(CountNamed("BlackBar(Clone)"), 2);

  // A second press of play during the introduction does nothing.
  g.Tap(menu->PlayButton.Get());
  // A second start of the introduction would bring two more bars and make four.
  EXPECT_EQ(CountNamed("BlackBar(Clone)"), 2);
  ASSERT_TRUE(menu);

  int maxStars = 0;
  bool sawDog = false;
  ASSERT_TRUE(g.Until(
      [&] {
        // Tested first, so that the counts are taken only while the menu is the active scene.
        if (Game::Scene() != "Menu") return true;
        sawDog |= CountNamed("DogCloud(Clone)") == 1;
        // Keeps the highest count seen, because the stars have gone with the menu by the time the
        // wait ends.
        maxStars = std::max(maxStars, CountNamed("Star(Clone)"));
        return false;
      },
      30));
  EXPECT_TRUE(sawDog);
  EXPECT_EQ(Game::Scene(), "Story");
  EXPECT_EQ(maxStars, 20) << "three hits burst the sun into twenty stars";
}

TEST(MenuFirstPlay, SunCountsThreeHitsThenNoMore) {
  Game g;
  g.Step();
  ASSERT_NE(TheMenu(), nullptr);
  engine::Ref<SceneObject> sun = TheMenu()->Sun();
  ASSERT_TRUE(sun);
  engine::Ref<MenuSunController> controller = sun->GetComponent<MenuSunController>();
  engine::Ref<engine::SpriteRenderer> sprite = sun->GetComponent<engine::SpriteRenderer>();
  SceneObject* cloudTemplate = TheMenu()->DogCloudTemplate->GetComponent<MenuDogController>()->Clouds[0].Get();

  // Four clouds dropped on the sun one after the other.
  std::vector<float> alphas;
  for (int i = 0; i < 4; ++i) {
    // Made 6 units to the left and switched on there, then moved onto the sun, so that the cloud
    // is already active when the two meet.
    SceneObject* cloud = engine::Engine::Get().Clone(*cloudTemplate, sun->transform().Position() + Vec3{-6, 0, 0});
    cloud->SetActive(true);
    cloud->transform().SetPosition(sun->transform().Position());
    // Gives the sun's fade after the hit time to settle before its alpha is read.
    g.Seconds(0.5f);
    ASSERT_TRUE(sun && sprite) << "a burst sun fades, it is not destroyed";
    alphas.push_back(sprite->GetColor().a);
  }
  ASSERT_TRUE(controller);
  EXPECT_EQ(controller->Health(), 0);
  // The expected values equal the health left divided by the health before the hit: 2/3, then 1/2,
  // then 0/1.
  EXPECT_NEAR(alphas[0], 2.f / 3, 0.02f);
  EXPECT_NEAR(alphas[1], 0.5f, 0.02f);
  EXPECT_NEAR(alphas[2], 0.f, 0.02f);
  // After the third hit the health is 0, and the same ratio would divide by zero, so the value is
  // checked to be a real number before it is compared.
  EXPECT_TRUE(std::isfinite(alphas[3]));
  EXPECT_NEAR(alphas[3], 0.f, 0.02f) << "a burst sun stays gone";
  g.Seconds(1);
  ASSERT_TRUE(controller);
  // Still twenty and not forty: the fourth cloud must not burst the sun again.
  EXPECT_EQ(controller->CountStars(), 20);
  EXPECT_EQ(CountNamed("Star(Clone)"), 20);
}

TEST(MenuLaterPlays, PlayGoesStraightToTheHubAndTheSunFollowsWorldSix) {
  struct Case {
    std::vector<std::string> progress;
    bool sun;
  } cases[] = {
      {{"-1"}, false},
      {{"-1", "1", "2", "6"}, true},
  };
  for (const Case& c : cases) {
    // The seed may hold the case by reference, because it runs inside the constructor.
    Game g({.seed = [&] { SeedProgress(c.progress); }});
    g.Step();
    engine::Ref<Menu> menu = TheMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->Sun() != nullptr, c.sun);
    g.Tap(menu->PlayButton.Get());
    ASSERT_TRUE(menu) << "the fade to the hub takes half a second";
    EXPECT_FALSE(menu->IntroductionStarted());
    EXPECT_EQ(CountNamed("BlackBar(Clone)"), 0);
    EXPECT_TRUE(g.UntilScene("Story", 1.0f)) << "the plain fade takes half a second";
  }
}

TEST(MenuButtons, SettingsAndCreditsOpenTheirScenesOnce) {
  for (const char* target : {"Settings", "Credit"}) {
    Game g;
    g.Step();
    engine::Ref<Menu> menu = TheMenu();
    ASSERT_TRUE(menu);
    SceneObject* button = std::string(target) == "Settings" ? menu->SettingsButton.Get() : menu->CreditButton.Get();
    g.Tap(button);
    ASSERT_TRUE(menu) << target << " opens after a fade";
    // Pressed while the first fade is running. The progress is fresh, so a press that got through
    // would start the introduction, which the checks below rule out.
    g.Tap(menu->PlayButton.Get());
    EXPECT_EQ(Game::Panels(), 1) << target;
    ASSERT_TRUE(menu) << target << " opens after a fade";
    EXPECT_FALSE(menu->IntroductionStarted());
    EXPECT_TRUE(g.UntilScene(target, 1.0f));
  }
}

TEST(MenuGestures, TenthTapOnTheElephantFlipsTheSavedAdsFlag) {
  Game g;
  ASSERT_TRUE(g.Until(
      [] {
        Menu* m = TheMenu();
        // Waits until the elephant is within 6 units of the middle, so that the taps land on the
        // screen.
        return m && m->Elephant && std::abs(m->Elephant->transform().Position().x) < 6;
      },
      40))
      << "an elephant walks in after 5 to 17 s";
  engine::Ref<Menu> menu = TheMenu();
  SoundManager* sm = SoundManager::Instance.Get();
  ASSERT_NE(sm, nullptr);
  auto tap = [&](int times) {
    // The elephant walks, so each tap takes its position anew, and the tapping stops if the menu
    // goes away.
    for (int i = 0; i < times && menu; ++i) g.Tap(menu->Elephant.Get());
  };
  tap(9);
  // Nothing was seeded, so the mere existence of a settings file would mean that a tap had saved.
  EXPECT_FALSE(std::filesystem::exists(GameDataSettingsHelper::FilePath())) << "nine taps change nothing";
  EXPECT_TRUE(sm->DisplayAds);
  tap(1);
  EXPECT_FALSE(sm->DisplayAds);
  EXPECT_FALSE(GameDataSettingsHelper::LoadFile().DisplayAds);
  ASSERT_TRUE(menu) << "taps on the elephant stay in the menu";
  EXPECT_EQ(menu->ElephantHits(), 0);
  // The count started again from 0 after the flip, so it takes a full ten taps to turn the flag
  // back.
  tap(10);
  EXPECT_TRUE(sm->DisplayAds);
  EXPECT_TRUE(GameDataSettingsHelper::LoadFile().DisplayAds);
}

TEST(MenuGestures, TwentySecondTapOnTheCatFlipsTheMenuButtonFlag) {
  Game g;
  g.Step();
  engine::Ref<Menu> menu = TheMenu();
  ASSERT_TRUE(menu);
  SoundManager* sm = SoundManager::Instance.Get();
  ASSERT_NE(sm, nullptr);
  engine::Ref<SceneObject> cat = &menu->Cat->sceneObject();
  // One tap short of the 22 that flip the flag, to show that the 21st still changes nothing.
  for (int i = 0; i < 21 && cat; ++i) g.Tap(cat.Get());
  ASSERT_TRUE(menu && cat) << "taps on the cat stay in the menu";
  EXPECT_FALSE(sm->HideMenuButton);
  EXPECT_EQ(menu->CatHits(), 21);
  g.Tap(cat.Get());
  EXPECT_TRUE(sm->HideMenuButton);
  ASSERT_TRUE(menu && cat);
  EXPECT_EQ(menu->CatHits(), 0);
  for (int i = 0; i < 22 && cat; ++i) g.Tap(cat.Get());
  EXPECT_FALSE(sm->HideMenuButton);
}

TEST(MenuServices, GyroscopeCheckAndOneSoundManagerAndFocusAcrossVisits) {
  for (bool gyro : {false, true}) {
    Game g({.gyroscope = gyro});
    g.Seconds(0.5f);
    SoundManager* sm = SoundManager::Instance.Get();
    ASSERT_NE(sm, nullptr);
    EXPECT_EQ(sm->HasGyroscope, gyro);
    EXPECT_TRUE(sm->MusicSource->IsPlaying()) << "the menu plays the intro music";

    // With the first scene this opens the menu three times. An object made anew on each visit
    // would show as a count of 3 below.
    for (const char* next : {"Settings", "Menu", "Credit", "Menu"}) {
      engine::Engine::Get().LoadScene(next);
      g.Step(2);
    }
    EXPECT_EQ(SoundManager::Instance.Get(), sm) << "the first sound manager lives on";
    EXPECT_EQ(engine::FindObjectsOfType<SoundManager>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<FocusOnOff>(true).size(), 1u) << "one focus object however often the menu opens";
  }
}
