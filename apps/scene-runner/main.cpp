// Runs one scene headless for a number of frames and reports what happened:
//   scene-runner --scene NAME [--frames N] [--seed S] [--size WxH] [--screenshot FILE.png]
//                [--lang CODE] [--data-dir DIR] [--record FILE]
//   scene-runner --replay FILE [--verify] [--screenshot-at FRAME FILE.png ...] [--until FRAME]
//   scene-runner --list
// Events (scene loads, mini-game results) are printed one per line on standard output.
// A replay that diverges under --verify exits with 1; a file that cannot be played with 2.
#include <cstdio>
#include <string>

#include "apps/game/version.h"
#include "engine/audio/audio_system.h"
#include "engine/core/locale.h"
#include "engine/core/log.h"
#include "engine/platform/app.h"
#include "engine/platform/command_line.h"
#include "engine/platform/scene_options.h"
#include "game/GameSetup.h"
#include "game/ReplayGame.h"

int main(int argc, char** argv) {
  using engine::CommandLineProgram;
  auto parsed = engine::ParseCommandLine(CommandLineProgram::SceneRunner, engine::ArgumentsOf(argc, argv));
  if (!parsed.ok()) {
    std::fprintf(stderr, "scene-runner: %s\n%s", parsed.error.c_str(),
                 engine::UsageText(CommandLineProgram::SceneRunner, "scene-runner").c_str());
    return engine::kExitBadUsage;
  }
  engine::CommandLine cl = parsed.options;
  if (cl.help) {
    std::printf("%s", engine::UsageText(CommandLineProgram::SceneRunner, "scene-runner").c_str());
    return 0;
  }
  if (!cl.lang.empty()) engine::OverridePreferredLocale(cl.lang);
  if (int status = engine::AnswerSceneOptions(cl, game::SetUpGame, "scene-runner"); status >= 0) return status;

  engine::AddEventListener([](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  });
  if (!cl.replay.empty()) return game::RunReplayCommand(cl);

  cl.app.build = std::string("scene-runner ") + game::kVersion;
  engine::HeadlessApp app(cl.app, [&](engine::Engine& e) {
    // Sounds are mixed as in the game, on the silent driver: a headless run is never heard.
    app.Own(std::make_unique<engine::AudioSystem>(engine::AudioSystem::Output::Silent));
    game::SetUpGame(e);
  });
  app.Step(static_cast<int>(cl.frames));
  if (!cl.screenshot.empty()) {
    if (!app.Screenshot(cl.screenshot)) {
      std::fprintf(stderr, "scene-runner: could not write %s\n", cl.screenshot.c_str());
      return 4;
    }
    std::printf("screenshot: %s\n", cl.screenshot.c_str());
  }
  std::printf("frames: %lld\n", cl.frames);
  return 0;
}
