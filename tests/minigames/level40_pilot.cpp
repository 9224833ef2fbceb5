// The winner of "Release at the right time": waits for the ball to rest in its basket and
// touches when the target will be under the ball by the time it has fallen.
#include <memory>

#include "level40_fixture.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level40", [] {
  struct State {
    int goals = -1, settled = 0, wait = 0;
  };
  auto s = std::make_shared<State>();
  return pilots::Pilot([s](engine::HeadlessApp& app) {
    auto* level = engine::FindObjectOfType<game::Level40Controller>();
    if (!level) return;
    if (level->GetHitGoalCount() != s->goals) s->goals = level->GetHitGoalCount(), s->settled = 0;
    ++s->settled;
    if (s->wait > 0 && --s->wait > 0) return;
    if (!l40::WantsRelease(*level, s->settled)) return;
    app.TapWorld(l40::ScreenMiddle());
    s->wait = 10;
  });
});

}  // namespace
