// Swallow apples' winner: keeps the mouth open for an apple coming next, shut for a poison.
#include "engine/core/world.h"
#include "level42_fixture.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level42", [] {
  return pilots::Pilot([holding = false](engine::HeadlessApp& app) mutable {
    auto* level = engine::FindObjectOfType<game::Level42Controller>();
    if (!level) return;
    game::Ball42Controller* next = l42::NextBall();
    // Lets go once the game is over, so no finger stays down into the next scene.
    const bool open = !level->IsFinish() && next && !next->IsPoison;
    if (!level->IsFinish() && !next) return;
    if (open == holding) return;
    holding = open;
    if (open)
      app.TouchDownWorld(l42::kFinger, l42::kTouch);
    else
      app.TouchUpWorld(l42::kFinger, l42::kTouch);
  });
});

}  // namespace
