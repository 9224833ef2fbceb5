// Snake, get the stars' winner: looks a second ahead along a few ways of turning, keeps clear of
// the hedges and of the snake's own body, and heads for the nearest star; turns the phone by
// the gyroscope, or tilts it where the snake has none.
#include <memory>

#include "level08_fixture.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level08", [] {
  auto hands = std::make_shared<l08::Hands>();
  return pilots::Pilot([hands](engine::HeadlessApp& app) {
    auto* snake = engine::FindObjectOfType<game::Snake08>();
    auto* level = engine::FindObjectOfType<game::Level08Controller>();
    if (!snake || !level || snake->IsDead()) return;
    // A tilted phone turns the snake through the tilt filter, a little late.
    const float lag = snake->HasGyroscope ? 0 : 0.12f;
    hands->Apply(app, *snake, l08::Planner::Choose(*snake, *level, l08::kPhoneTurn, lag));
  });
});

}  // namespace
