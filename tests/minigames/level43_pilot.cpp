// Get the stars' winner: looks two seconds ahead along a few ways of turning, with the dogs
// trotting after the cat, keeps clear of the hedges and the dogs, and heads for the nearest
// star; turns the phone by the gyroscope, or tilts it where the cat has none.
#include <memory>

#include "level43_fixture.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level43", [] {
  auto hands = std::make_shared<l43::Hands>();
  return pilots::Pilot([hands](engine::HeadlessApp& app) {
    auto* cat = engine::FindObjectOfType<game::Cat43Controller>();
    auto* level = engine::FindObjectOfType<game::Level43Controller>();
    if (!cat || !level || cat->IsDead()) return;
    // A tilted phone turns the cat through the tilt filter, a little late.
    const float lag = cat->HasGyroscope ? 0 : 0.12f;
    hands->Apply(app, *cat, l43::Planner::Choose(*cat, *level, l43::kPhoneTurn, lag));
  });
});

}  // namespace
