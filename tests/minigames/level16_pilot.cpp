// The shell game's winner: keeps its eye on the cup holding the coin and taps it once the cups
// stop.
#include "engine/core/world.h"
#include "game/Levels/Level16/Level16Controller.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level16", [] {
  return pilots::Pilot([wait = 0](engine::HeadlessApp& app) mutable {
    if (wait > 0 && --wait > 0) return;
    auto* level = engine::FindObjectOfType<game::Level16Controller>();
    if (!level || !level->_canClick || !level->Goal()) return;
    engine::Transform* holder = level->Goal()->transform().Parent();
    if (!holder) return;
    app.TapWorld(holder->Position());
    wait = 30;
  });
});

}  // namespace
