// The game in a desktop window. `game --help` lists the options.
#include <cstdio>

#include "apps/game/version.h"
#include "engine/audio/audio_system.h"
#include "engine/core/locale.h"
#include "engine/core/log.h"
#include "engine/haptics/haptics.h"
#include "engine/input/input.h"
#include "engine/platform/app.h"
#include "engine/platform/command_line.h"
#include "engine/platform/scene_options.h"
#include "game/GameLaunch.h"
#include "game/GameSetup.h"
#include "game/Levels/LevelManagement/LoaderScene.h"
#include "game/Models/SoundManager.h"
#if defined(__EMSCRIPTEN__)
#include "engine/platform/web_app.h"
#endif

int main(int argc, char** argv) {
  using engine::CommandLineProgram;
  auto parsed = engine::ParseCommandLine(CommandLineProgram::Game, engine::ArgumentsOf(argc, argv));
  if (!parsed.ok()) {
    std::fprintf(stderr, "game: %s\n%s", parsed.error.c_str(), engine::UsageText(CommandLineProgram::Game, "game").c_str());
    return engine::kExitBadUsage;
  }
  engine::CommandLine cl = parsed.options;
  if (cl.help) {
    std::printf("Mini Worlds, a casual game of mini-games.\n%s",
                engine::UsageText(CommandLineProgram::Game, "game").c_str());
    return 0;
  }
  if (cl.version) {
    std::printf("Mini Worlds %s\n", game::kVersion);
    return 0;
  }
#if defined(__EMSCRIPTEN__)
  // The page's address stands in for the command line.
  cl.lang = engine::WebPageParameter("lang");
  cl.app.scene = engine::WebPageParameter("scene");
#endif
  if (!cl.lang.empty()) engine::OverridePreferredLocale(cl.lang);
  // An unknown scene is refused before a window opens.
  if (int status = engine::AnswerSceneOptions(cl, game::SetUpGame, "game"); status >= 0) return status;

#if defined(__EMSCRIPTEN__)
  // The browser calls the app for every frame after main has returned.
  static engine::WebApp app;
#else
  engine::DesktopApp app;
#endif
  engine::AppOptions& options = cl.app;
  options.title = "Mini Worlds";
  options.build = std::string("game ") + game::kVersion;
#if defined(__EMSCRIPTEN__)
  // No F9 in a browser, and the recording would cost every frame.
  options.keepRecentReplay = false;
#else
  // F9 writes the last minute as a replay; --record keeps the whole run.
  options.keepRecentReplay = true;
#endif
  bool sceneChosen = !options.scene.empty();
  if (sceneChosen) options.launch.emplace_back(game::launch::kOpened, "scene");
  auto setup = [&](engine::Engine& engine) {
    // The sound card (or the silent driver when there is none) and whatever can rumble.
    app.Own(std::make_unique<engine::AudioSystem>());
#if defined(__EMSCRIPTEN__)
    std::unique_ptr<engine::HapticsBackend> haptics;
    if (engine::WebVibrationHaptics::Available()) haptics = std::make_unique<engine::WebVibrationHaptics>();
    engine::Log(std::string("haptics: ") + (haptics ? "browser vibration" : "none in this browser"));
    app.Own(std::make_unique<engine::HapticsService>(std::move(haptics)));
#else
    app.Own(std::make_unique<engine::HapticsService>(engine::MakeDeviceHaptics()));
#endif
    game::SetUpGame(engine);
    // Chosen after set-up, when the scene list is known.
    if (!sceneChosen) {
      options.scene = game::FirstScene(engine);
      return;
    }
    game::ApplyLaunch(engine, options.launch, options.scene);
  };
#if defined(__EMSCRIPTEN__)
  return app.Start(options, setup);
#else
  return app.Run(options, setup);
#endif
}
