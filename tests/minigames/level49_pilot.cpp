// Hold to rise up's winner: holds while the star in flight is above the jet, lets go below it.
#include "engine/core/world.h"
#include "game/Levels/Level49/Goal49Controller.h"
#include "game/Levels/Level49/Level49Controller.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level49", [] {
  return pilots::Pilot([holding = false](engine::HeadlessApp& app) mutable {
    auto* level = engine::FindObjectOfType<game::Level49Controller>();
    if (!level || !level->Player) return;
    game::Goal49Controller* star = level->CurrentStar();
    if (!star && !level->IsFinish()) return;
    // Lets go once the game is over, so no finger stays down into the next scene.
    const bool up = !level->IsFinish() && star->transform().Position().y > level->Player->transform().Position().y;
    if (up == holding) return;
    holding = up;
    const engine::Vec3 touch{0, 0, 0};  // mid-screen, far from the menu button
    if (up)
      app.TouchDownWorld(1, touch);
    else
      app.TouchUpWorld(1, touch);
  });
});

}  // namespace
