// The desktop window records as it runs: uneven frame times, clicks and the simulated tilt of
// the arrow keys; F9 writes the recording into the data folder with one log line, closing the
// window writes --record's file, and both replay headless to the same hashes. (Run on SDL's
// dummy video driver; scripts/replay-window-check.sh does the same in a real X window.)
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/platform/app.h"
#include "game/GameLaunch.h"
#include "game/GameSetup.h"
#include "game/ReplayGame.h"
#include "game/Testing/LogCapture.h"

namespace {

void Push(SDL_Event e) { SDL_PushEvent(&e); }

SDL_Event Click(SDL_Window* w, int x, int y, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = SDL_GetWindowID(w);
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event KeyEvent(SDL_Window* w, SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = SDL_GetWindowID(w);
  e.key.keysym.sym = key;
  return e;
}

TEST(DesktopReplay, AWindowRunWithUnevenFramesReplaysHeadlessAndF9WritesItsReplay) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  auto dir = std::filesystem::temp_directory_path() / ("miniworlds-desktopreplay-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::string recordFile = (dir / "whole.mwreplay").string();

  engine::AppOptions o;
  o.scene = "Level21";
  o.dataDir = dir / "data";
  o.seed = 0;  // from the clock, as in the game: the replay keeps it
  o.record = true;
  o.recordFile = recordFile;
  o.keepRecentReplay = true;
  o.launch = {{game::launch::kOpened, "scene"}};
  game::testkit::LogCapture log("replay");
  engine::DesktopApp app;
  ASSERT_EQ(app.Open(o,
                     [&](engine::Engine& e) {
                       app.Own(std::make_unique<engine::AudioSystem>(engine::AudioSystem::Output::Silent));
                       game::SetUpGame(e);
                       game::ApplyLaunch(e, o.launch, o.scene);
                     }),
            0);
  SDL_Window* w = app.window();
  for (int f = 0; f < 150; ++f) {
    if (f % 17 == 5) Push(Click(w, 200 + (f * 37) % 800, 150 + (f * 23) % 400, true));
    if (f % 17 == 7) Push(Click(w, 200 + (f * 37) % 800, 150 + (f * 23) % 400, false));
    if (f % 60 == 10) Push(KeyEvent(w, SDLK_LEFT, true));
    if (f % 60 == 40) Push(KeyEvent(w, SDLK_LEFT, false));
    if (f == 120) Push(KeyEvent(w, SDLK_F9, true)), Push(KeyEvent(w, SDLK_F9, false));
    ASSERT_TRUE(app.Frame());
    SDL_Delay(static_cast<Uint32>((f * 7) % 13));  // frames of uneven length
  }
  app.Close();

  ASSERT_TRUE(log.Contains("replay of the last minute written: ")) << ::testing::PrintToString(log.lines);
  std::string f9;
  for (const std::string& line : log.lines)
    if (auto at = line.find("written: "); at != std::string::npos && line.find("last minute") != std::string::npos)
      f9 = line.substr(at + 9);
  ASSERT_EQ(std::filesystem::path(f9).parent_path(), o.dataDir) << f9;

  for (const std::string& file : {f9, recordFile}) {
    SCOPED_TRACE(file);
    engine::ReplayDecode d = engine::ReadReplayFile(file);
    ASSERT_TRUE(d.replay) << d.error;
    const engine::Replay& r = *d.replay;
    EXPECT_GE(r.frames.size(), 120u);
    EXPECT_EQ(r.hashes.size(), r.frames.size());
    EXPECT_NE(r.seed, 1u);
    double shortest = 1, longest = 0;
    for (const auto& frame : r.frames) shortest = std::min(shortest, frame.realSeconds), longest = std::max(longest, frame.realSeconds);
    EXPECT_GT(longest, shortest + 0.005) << "the frames were of uneven length";
    EXPECT_FALSE(r.events.empty());
    EXPECT_FALSE(r.readings.empty()) << "the arrow key tilted the simulated device";
    auto divergence = game::VerifyReplay(r);
    EXPECT_FALSE(divergence) << divergence->Describe();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
