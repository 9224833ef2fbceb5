// The winner of "Destroy the poisons": turns the shield towards whatever is closest to the cat,
// the goal included, by the device's own steering.
#include <memory>

#include "engine/core/world.h"
#include "level45_guard.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level45", [] {
  auto guard = std::make_shared<l45::Guard>();
  return pilots::Pilot([guard](engine::HeadlessApp& app) {
    auto* player = engine::FindObjectOfType<game::Player45Controller>();
    if (!player) return;
    guard->how = player->HasGyroscope ? l45::Steer::Gyroscope : l45::Steer::Accelerometer;
    guard->Act(app, true);
  });
});

}  // namespace
