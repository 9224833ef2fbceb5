// Pictures of the menu's moments that need a touch to reach (the introduction, the settings
// with a box unticked, the ending after a skip), for looking at by eye:
//   MW_SCREENSHOT_DIR=/tmp/shots build/bin/tests_menus --gtest_filter='MenuScreens.*'
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "game/CutScenes/Ending/Ending.h"
#include "game/CutScenes/Menu/Menu.h"
#include "menus_fixture.h"

using namespace menus;

namespace {

std::filesystem::path Dir() {
  const char* d = std::getenv("MW_SCREENSHOT_DIR");
  return d ? std::filesystem::path(d) : std::filesystem::path();
}

#define NEED_DIR()                                                 \
  if (Dir().empty()) GTEST_SKIP() << "MW_SCREENSHOT_DIR not set"; \
  std::filesystem::create_directories(Dir())

void Shoot(Game& g, const std::string& name) { EXPECT_TRUE(g.App().Screenshot(Dir() / (name + ".png"))); }

}  // namespace

TEST(MenuScreens, Introduction) {
  NEED_DIR();
  Game g;
  g.Seconds(0.3f);
  g.Tap(Game::Find<Menu>()->PlayButton.Get());
  float t = 0;
  for (float at : {0.8f, 4.4f, 6.2f, 7.5f, 9.5f, 11.0f, 12.5f}) {
    g.Seconds(at - t);
    t = at;
    char name[32];
    std::snprintf(name, sizeof name, "menu_intro_%04.1fs", at);
    if (Game::Scene() == "Menu") Shoot(g, name);
  }
}

TEST(MenuScreens, SettingsWithMusicOffInFrench) {
  NEED_DIR();
  LanguageGuard guard;
  Lang::Use("fr");
  Game g({.gyroscope = true});
  g.Step();
  engine::Engine::Get().LoadScene("Settings");
  g.Step(2);
  g.Tap(engine::Find("MusicCheckbox"));
  g.Seconds(1);
  Shoot(g, "settings_fr_music_off");
}

TEST(MenuScreens, EndingAfterSkip) {
  NEED_DIR();
  Game g({.scene = "Ending2"});
  g.Seconds(2.5f);
  Shoot(g, "ending_start");
  g.Tap(&Game::Find<Ending>()->Skip->sceneObject());
  g.Seconds(3.2f);
  Shoot(g, "ending_skipped");
}
