// Settings and credits: toggles heard at once and saved on the way out, the labels and the
// no-gyroscope warning, the way back to the menu.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/CutScenes/Settings/Credit.h"
#include "game/CutScenes/Settings/Settings.h"
#include "menus_fixture.h"

using namespace menus;

namespace {

// The settings screen opened from the menu, so that the sound manager exists as in the game.
Settings* OpenSettings(Game& g) {
  g.Step();
  // LoadScene only asks for the change, and the two frames after it carry it out before the screen
  // is looked up.
  engine::Engine::Get().LoadScene("Settings");
  g.Step(2);
  return Game::Find<Settings>();
}

Options WithSettings(GameDataSettings s, bool gyro = false) {
  Options o;
  o.gyroscope = gyro;
  // Captured by value, because the seed runs in Game's constructor, after this function has
  // returned. By then the data folder exists and no scene has been built, so the sound manager
  // starts from these flags.
  o.seed = [s] { GameDataSettingsHelper::SaveFile(s); };
  return o;
}

}  // namespace

TEST(SettingsToggles, EachRowAppliesAtOnceAndTheBackButtonSavesWithAdsOff) {
  struct Case {
    const char* row;
    // A function and not a value: it is read before and after the tap, and each case has a sound
    // manager of its own.
    std::function<bool()> live;
    // The flags stand in the order music, sound effects, vibration, ads. The last is false in each
    // case although the file starts with true, because the back button saves with ads off.
    GameDataSettings saved;
  } cases[] = {
      {"Music", [] { return SoundManager::Instance->MusicSource->Enabled(); }, {false, true, true, false}},
      {"SoundEffect", [] { return SoundManager::Instance->EffectsSource->Enabled(); }, {true, false, true, false}},
      {"Vibration", [] { return SoundManager::Instance->Vibration; }, {true, true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Game g(WithSettings({true, true, true, true}));
    engine::Ref<Settings> settings = OpenSettings(g);
    ASSERT_TRUE(settings);
    engine::Ref<SceneObject> box = engine::Find(std::string(c.row) + "Checkbox");
    ASSERT_TRUE(box);
    // Shows that the flag starts on, so that the later false is the work of the tap.
    EXPECT_TRUE(c.live());
    g.Tap(box.Get());
    ASSERT_TRUE(settings && box) << "a tick stays on the settings screen";
    EXPECT_FALSE(c.live()) << "heard or felt at once";
    EXPECT_FALSE(*settings->IsTicked(box->GetComponent<engine::SpriteRenderer>()));
    // The sound manager has changed by now but the file has not, which shows that only leaving the
    // screen writes it.
    EXPECT_EQ(GameDataSettingsHelper::LoadFile(), (GameDataSettings{true, true, true, true}))
        << "the file waits for the back button";

    g.Tap(settings->Back.Get() ? &settings->Back->sceneObject() : nullptr);
    EXPECT_EQ(GameDataSettingsHelper::LoadFile(), c.saved);
    // Touches while the screen fades out would no longer reach the file.
    ASSERT_TRUE(box) << "the screen fades out before the menu comes";
    // A tap that still reached the row would tick it again and turn the live flag back on, so the
    // flag must stay off and the file as it was saved.
    g.Tap(box.Get());
    EXPECT_FALSE(c.live());
    EXPECT_TRUE(g.UntilScene("Menu", 1.0f));
    EXPECT_EQ(GameDataSettingsHelper::LoadFile(), c.saved);
  }
}

TEST(SettingsToggles, TwoTapsRestoreTheRowAndLeavingUnchangedRewritesTheFlagsWithAdsOff) {
  // Sound effects start off, so the test can tell flags loaded from the file from flags that are
  // merely on by default.
  Game g(WithSettings({true, false, true, true}));
  engine::Ref<Settings> settings = OpenSettings(g);
  ASSERT_TRUE(settings);
  engine::Ref<SceneObject> music = engine::Find("MusicCheckbox");
  ASSERT_TRUE(music);
  g.Tap(music.Get());
  ASSERT_TRUE(settings && music) << "a tick stays on the settings screen";
  g.Tap(music.Get());
  ASSERT_TRUE(settings);
  EXPECT_TRUE(SoundManager::Instance->MusicSource->Enabled());
  EXPECT_FALSE(SoundManager::Instance->EffectsSource->Enabled()) << "loaded from the file";
  g.Tap(&settings->Back->sceneObject());
  // The three flags come back as they were loaded, and only the ads flag goes from true to false.
  EXPECT_EQ(GameDataSettingsHelper::LoadFile(), (GameDataSettings{true, false, true, false}));
}

TEST(SettingsLabels, LanguageOfTheDeviceAndTheWarningOnlyWithoutGyroscope) {
  LanguageGuard guard;
  struct Case {
    const char* lang;
    bool gyro;
    // Null stands for no fixed text: the label is then compared with what Lang returns for the
    // chosen language.
    const char* music;
    std::string warning;
  } cases[] = {
      {"en", false, "Musics", "Your device does not have a gyroscope sensor. The game might be less accurate."},
      {"en", true, "Musics", ""},
      {"fr", true, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + (c.gyro ? " gyro" : " no gyro"));
    // Has to come before the game is built, so that the labels are made in this language.
    Lang::Use(c.lang);
    Game g({.gyroscope = c.gyro});
    Settings* settings = OpenSettings(g);
    const Lang& lang = Lang::Get();
    EXPECT_EQ(settings->MusicLabel->Text(), c.music ? std::string(c.music) : lang.Musics());
    EXPECT_EQ(settings->SoundEffectLabel->Text(), lang.SoundEffects());
    EXPECT_EQ(settings->VibrationLabel->Text(), lang.Vibrations());
    EXPECT_EQ(settings->NoGyro->Text(), c.warning);
  }
}

TEST(CreditScreen, BackReturnsToTheMenuOnceAndNothingElseReacts) {
  Game g;
  g.Step();
  engine::Engine::Get().LoadScene("Credit");
  g.Step(2);
  Credit* credit = Game::Find<Credit>();
  ASSERT_NE(credit, nullptr);
  // A tap in the middle of the screen, away from the back button, must not start the way out.
  g.TapAt({0, 0, 0});
  EXPECT_EQ(Game::Panels(), 0);
  g.Seconds(1);  // the back button has come in
  g.Tap(&credit->Back->sceneObject());
  // Falls in the fade begun by the first tap, so there must still be a single panel.
  g.Tap(&credit->Back->sceneObject());
  EXPECT_EQ(Game::Panels(), 1);
  EXPECT_TRUE(g.UntilScene("Menu", 1.0f));
}
