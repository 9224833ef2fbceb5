// Tilt the platform's winner: waits for the cat at each far end, leans the phone right until it
// is on the next platform, then levels it. The lean is turned in at a steady pace, so the
// gyroscope and the accelerometer agree whichever the game reads.
#include <algorithm>

#include "level32_fixture.h"
#include "pilots.h"
#include "steering.h"

namespace {

const pilots::Registration kWinner("Level32", [] {
  return pilots::Pilot([lean = 0.0f](engine::HeadlessApp& app) mutable {
    game::Runner32Controller* r = level32test::RunnerOf();
    if (!r) return;
    const bool wantLean = r->_platform && level32test::StandingOn(r) < 3 && !r->IsWalking();
    const float step = std::clamp((wantLean ? 24.0f : 0.0f) - lean, -1.0f, 1.0f);
    lean += step;
    auto& s = app.Sensors().Mutable();
    s.hasAccelerometer = true;
    s.acceleration = s.gravity = steering::Gravity(lean);
    s.rotationRate = {0, 0, -step * 60 / 57.2958f};
  });
});

}  // namespace
