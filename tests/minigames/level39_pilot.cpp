// Rocket's winner: keeps to the middle of the corridor and steers into the first star.
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "level39_steer.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level39", [] {
  return pilots::Pilot([holding = false](engine::HeadlessApp& app) mutable {
    auto* level = engine::FindObjectOfType<game::Level39Controller>();
    if (!level) return;
    // Lets go once the game is over, so no finger stays down into the next scene.
    const bool hold = !level->IsFinish() && level39steer::WantsHold(*level);
    if (hold == holding) return;
    holding = hold;
    engine::Camera* camera = engine::Camera::Main();
    engine::Vec3 touch = camera ? camera->transform().Position() : engine::Vec3{};
    touch.z = 0;
    touch.y -= 2;  // low on the screen, far from the menu button
    if (hold)
      app.TouchDownWorld(1, touch);
    else
      app.TouchUpWorld(1, touch);
  });
});

}  // namespace
