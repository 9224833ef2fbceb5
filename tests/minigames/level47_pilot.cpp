// The winner of "Avoid obstacles, get the stars": keeps bare rim where the ball bounces and
// brings the stars onto its path, by the device's own steering.
#include <memory>

#include "engine/core/world.h"
#include "level47_steer.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level47", [] {
  auto player = std::make_shared<l47::Player>();
  return pilots::Pilot([player](engine::HeadlessApp& app) {
    auto* ring = engine::FindObjectOfType<game::Circle47Controller>();
    if (!ring) return;
    player->how = ring->HasGyroscope ? l47::Steer::Gyroscope : l47::Steer::Accelerometer;
    player->Act(app);
  });
});

}  // namespace
