// The game in a desktop window. `game --help` lists the options.
#include <cstdio>

#include "apps/game/version.h"
#include "engine/audio/audio_system.h"
#include "engine/core/locale.h"
#include "engine/haptics/haptics.h"
#include "engine/input/input.h"
#include "engine/platform/app.h"
#include "engine/platform/command_line.h"
#include "engine/platform/scene_options.h"
#include "game/GameLaunch.h"
#include "game/GameSetup.h"
#include "game/Levels/LevelManagement/LoaderScene.h"
#include "game/Models/SoundManager.h"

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
  if (!cl.lang.empty()) engine::OverridePreferredLocale(cl.lang);
  // An unknown scene is refused before a window opens.
  if (int status = engine::AnswerSceneOptions(cl, game::SetUpGame, "game"); status >= 0) return status;

  engine::DesktopApp app;
  engine::AppOptions& options = cl.app;
  options.title = "Mini Worlds";
  options.build = std::string("game ") + game::kVersion;
  // F9 writes the last minute as a replay; --record keeps the whole run.
  options.keepRecentReplay = true;
  bool sceneChosen = !options.scene.empty();
  if (sceneChosen) options.launch.emplace_back(game::launch::kOpened, "scene");
  return app.Run(options, [&](engine::Engine& engine) {
    // The sound card (or the silent driver when there is none) and whatever can rumble.
    app.Own(std::make_unique<engine::AudioSystem>());
    app.Own(std::make_unique<engine::HapticsService>(engine::MakeDeviceHaptics()));
    game::SetUpGame(engine);
    // Chosen after set-up, when the scene list is known.
    if (!sceneChosen) {
      options.scene = game::FirstScene(engine);
      return;
    }
    game::ApplyLaunch(engine, options.launch, options.scene);
  });
}
