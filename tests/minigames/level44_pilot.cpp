// The winner of "Avoid the alien dogs": keeps the cat out of every dog's way by the device's
// own steering.
#include <memory>

#include "engine/core/world.h"
#include "level44_dodger.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level44", [] {
  auto dodger = std::make_shared<l44::Dodger>();
  return pilots::Pilot([dodger](engine::HeadlessApp& app) {
    auto* platform = engine::FindObjectOfType<game::Platform44Controller>();
    if (!platform) return;
    dodger->how = platform->HasGyroscope ? l44::Steer::Gyroscope : l44::Steer::Accelerometer;
    dodger->Act(app);
  });
});

}  // namespace
