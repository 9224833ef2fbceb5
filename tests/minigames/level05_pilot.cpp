// The bamboo sticks' winner: before each pair, turns (or tilts) the device until the pair's gap
// is level with the middle of the bird's bounce, and holds still while the bird flies through.
#include "level05_fixture.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level05", [] {
  return pilots::Pilot([](engine::HeadlessApp& app) {
    auto* level = engine::FindObjectOfType<game::Level05Controller>();
    auto* bird = engine::FindObjectOfType<game::Bird05>();
    if (!level || !bird) return;
    game::Pipe05Controller* next = l05::NextPipe(*level, *bird);
    if (!next) return;
    l05::SteerTowards(app, next->HasGyroscope ? l05::Steer::Gyroscope : l05::Steer::Accelerometer, *next,
                      l05::GapTarget(*bird));
  });
});

}  // namespace
