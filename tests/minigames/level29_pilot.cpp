// Catch the cow's winner: swings the beam onto the cow, gentler when close, then holds the phone
// still while the cow rises; turns by the gyroscope or tilts, whichever the saucer reads.
#include <cmath>

#include "level29_fixture.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level29", [] {
  return pilots::Pilot([](engine::HeadlessApp& app) {
    auto* saucer = engine::FindObjectOfType<game::Player29Controller>();
    auto* cow = engine::FindObjectOfType<game::Cow29Controller>();
    if (!saucer || !cow || !saucer->Pivot) return;
    const engine::Vec3 d = cow->transform().Position() - saucer->Pivot->transform().Position();
    const float target = std::atan2(-d.x, -d.y) * engine::kRad2Deg;
    const float miss = target - saucer->_currentAngle;
    auto& s = app.Sensors().Mutable();
    s.hasAccelerometer = true;
    if (!saucer->HasGyroscope) {
      s.acceleration = s.gravity = l29::Gravity(-target * l29::kTiltPerDegree);  // the tilt that gives that swing
      return;
    }
    s.acceleration = s.gravity = l29::Gravity(0);
    const bool onTheCow = cow->_isHitByLaser || std::abs(miss) <= 4;
    const float rate = onTheCow ? 0 : (miss > 0 ? 1.0f : -1.0f) * (std::abs(miss) < 20 ? 0.24f : 0.6f);
    s.rotationRate = {0, 0, rate};
  });
});

}  // namespace
