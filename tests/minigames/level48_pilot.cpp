// Elephant hunt's winner: taps the first flying elephant it sees above the bushes.
#include "level48_fixture.h"
#include "pilots.h"

namespace {

// With no level or no menu object, nothing counts as near and the tap goes ahead.
bool NearMenuButton(engine::Vec3 p) {
  auto* level = engine::FindObjectOfType<game::BaseLevelController>();
  return level && level->_menuObject &&
         engine::Vec2::Distance(level->_menuObject->transform().Position().xy(), p.xy()) < 1.5f;
}

const pilots::Registration kWinner("Level48", [] {
  return pilots::Pilot([wait = 0](engine::HeadlessApp& app) mutable {
    // A tap sets wait to 3: the next two calls return here, the third counts down to 0 and looks
    // again.
    if (wait > 0 && --wait > 0) return;
    for (game::Elephant48Controller* e : l48::Elephants())
      if (l48::Flying(e) && l48::InSight(e) && !NearMenuButton(e->transform().Position())) {
        app.TapWorld(e->transform().Position());
        wait = 3;
        return;
      }
  });
});

}  // namespace
