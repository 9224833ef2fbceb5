// The game in a desktop window.
#include "engine/platform/app.h"
#include "game/GameSetup.h"

int main(int /*argc*/, char** /*argv*/) {
  engine::DesktopApp app;
  engine::AppOptions options;
  options.title = "Mini Worlds";
  return app.Run(options, [&](engine::Engine& engine) {
    game::SetUpGame(engine);
    // Chosen after set-up, when the scene list is known.
    options.scene = game::FirstScene(engine);
  });
}
