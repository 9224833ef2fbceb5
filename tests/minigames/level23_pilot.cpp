// Eliminate the enemies' winner: leads the nearest alien with the barrel and touches the screen
// when on target and loaded; turns by the gyroscope or tilts, whichever the cannon reads.
#include <cmath>
#include <memory>

#include "level23_fixture.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level23", [] {
  auto leader = std::make_shared<l23::Leader>();
  return pilots::Pilot([leader](engine::HeadlessApp& app) {
    auto* cannon = engine::FindObjectOfType<game::Pivot23Controller>();
    if (!cannon) return;
    auto& s = app.Sensors().Mutable();
    s.hasAccelerometer = true;
    std::vector<game::Alien23*> targets = l23::Targets(*cannon);
    if (targets.empty()) {
      if (cannon->HasGyroscope) {
        s.acceleration = s.gravity = l23::Gravity(0);
        s.rotationRate = {0, 0, 0};
      }
      return;
    }
    const float aim = *leader->Aim(*cannon, targets.front(), 1.0f / 60);
    const float miss = l23::Wrap(aim - cannon->currentAngle);
    if (!cannon->HasGyroscope) {
      s.acceleration = s.gravity = l23::Gravity(-l23::Wrap(aim) * l23::kTiltPerDegree);
    } else {
      s.acceleration = s.gravity = l23::Gravity(0);
      const float rate = std::clamp(miss / 12.0f, -4.0f, 4.0f);
      s.rotationRate = {0, 0, std::abs(rate) < 0.1f ? 0.0f : rate};
    }
    if (std::abs(miss) <= 2 && cannon->_canShoot) app.TapWorld({0, -3, 0});
  });
});

}  // namespace
