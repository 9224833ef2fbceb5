// The winner of "Roll on the road": looks a little way along the road's middle and turns the
// ball towards it, by the gyroscope or by the tilt, whichever the ball reads.
#include "level20_fixture.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level20", [] {
  return pilots::Pilot([](engine::HeadlessApp& app) {
    auto* level = engine::FindObjectOfType<game::Level20Controller>();
    auto* ball = engine::FindObjectOfType<game::Ball20Controller>();
    if (!level || !ball) return;
    const engine::Vec3 p = ball->transform().Position();
    const float heading = l20::HeadingAlong(l20::MiddleLine(*level), {p.x, p.y}, l20::kLookAhead);
    l20::SteerTo(app, *ball, l20::Natural(*ball), heading);
  });
});

}  // namespace
