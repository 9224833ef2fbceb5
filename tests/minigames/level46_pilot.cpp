// The winner of "Swallow the fish": turns the beak towards the fish about to get away, never
// across a poison, by the device's own steering.
#include <memory>

#include "engine/core/world.h"
#include "level46_feeder.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level46", [] {
  auto feeder = std::make_shared<l46::Feeder>();
  return pilots::Pilot([feeder](engine::HeadlessApp& app) {
    auto* penguin = engine::FindObjectOfType<game::Player46Controller>();
    if (!penguin) return;
    feeder->how = penguin->HasGyroscope ? l46::Steer::Gyroscope : l46::Steer::Accelerometer;
    feeder->Act(app);
  });
});

}  // namespace
