// The winner of "Avoid poisons": keeps the car on the free lane nearest to it, by the device's
// own steering.
#include "engine/core/world.h"
#include "level30_driver.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level30", [] {
  return pilots::Pilot([](engine::HeadlessApp& app) {
    auto* car = engine::FindObjectOfType<game::Car30Controller>();
    if (!car) return;
    const l30::Driver driver{.how = car->HasGyroscope ? l30::Steer::Gyroscope : l30::Steer::Accelerometer};
    driver.Act(app);
  });
});

}  // namespace
