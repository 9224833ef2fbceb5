// The winner of "Tilt the platforms": keeps the platforms level for the drop, leans them towards
// the open basket, then leans the side platform the ball lands on outwards (the red one the
// other way); by the gyroscope or by tilting, whichever the platforms read.
#include <memory>

#include "level27_fixture.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level27", [] {
  auto tilt = std::make_shared<float>(0);
  return pilots::Pilot([tilt](engine::HeadlessApp& app) {
    auto* level = engine::FindObjectOfType<game::Level27Controller>();
    auto* main = level ? l27::PlatformOf(level->MainPlatform) : nullptr;
    if (!main) return;
    const l27::Steer how = main->HasGyroscope ? l27::Steer::Gyroscope : l27::Steer::Accelerometer;
    const l27::Input in = l27::InputFor(how, main->_currentAngle, l27::WantedAngle(*level), *tilt);
    *tilt = in.tilt;
    auto& s = app.Sensors().Mutable();
    s.hasAccelerometer = true;
    s.acceleration = s.gravity = l27::Gravity(in.tilt);
    s.rotationRate = {0, 0, in.rate};
  });
});

}  // namespace
