// The game in a desktop window.
#include "engine/audio/audio_system.h"
#include "engine/haptics/haptics.h"
#include "engine/platform/app.h"
#include "game/GameSetup.h"

int main(int /*argc*/, char** /*argv*/) {
  engine::DesktopApp app;
  engine::AppOptions options;
  options.title = "Mini Worlds";
  return app.Run(options, [&](engine::Engine& engine) {
    // The sound card (or the silent driver when there is none) and whatever can rumble.
    app.Own(std::make_unique<engine::AudioSystem>());
    app.Own(std::make_unique<engine::HapticsService>(engine::MakeDeviceHaptics()));
    game::SetUpGame(engine);
    // Chosen after set-up, when the scene list is known.
    options.scene = game::FirstScene(engine);
  });
}
