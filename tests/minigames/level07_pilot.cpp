// Destroy the car's winner: rocks the phone as a person hammering would, turning it hard
// clockwise to bring the hammer down and keep it pounding the roof, with a short lift now and
// then; by the gyroscope or by leaning, whichever the arm reads.
#include <cmath>

#include "level07_fixture.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level07", [] {
  return pilots::Pilot([frame = 0](engine::HeadlessApp& app) mutable {
    auto* arm = engine::FindObjectOfType<game::Honda07Controller>();
    auto* car = engine::FindObjectOfType<game::Car07>();
    auto& s = app.Sensors().Mutable();
    s.hasAccelerometer = true;
    if (!arm || !car) {
      s.rotationRate = {0, 0, 0};
      return;
    }
    // Down for 40 frames, a lift for 5.
    const bool lift = ++frame % 45 >= 40;
    if (arm->HasGyroscope) {
      s.acceleration = s.gravity = {0, -1, 0};
      s.rotationRate = {0, 0, lift ? 1.0f : -1.2f};
      return;
    }
    const float lean = (lift ? -6.0f : 15.0f) * 3.14159265f / 180;
    s.acceleration = s.gravity = {std::sin(lean), -std::cos(lean), 0};
    s.rotationRate = {0, 0, 0};
  });
});

}  // namespace
