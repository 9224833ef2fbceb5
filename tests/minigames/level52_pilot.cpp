// Burst the bubbles' winner: bursts the oldest bubble on screen, about six taps a second,
// until one of them hides the goal.
#include "level52_fixture.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level52", [] {
  return pilots::Pilot([wait = 0](engine::HeadlessApp& app) mutable {
    if (wait > 0 && --wait > 0) return;
    std::vector<game::Bubble52Controller*> on = l52::Bubbles();
    if (on.empty()) return;
    app.TapWorld(on.front()->transform().Position());
    wait = 10;
  });
});

}  // namespace
