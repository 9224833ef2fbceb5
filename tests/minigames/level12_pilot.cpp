// The winner of "Avoid the shrinking rings": runs the cat to the gap of the next ring that will
// sweep over it (where the star sits, when that ring has one), by the steering the cat reads.
#include <cmath>

#include "engine/core/world.h"
#include "game/Levels/Level12/Level12Controller.h"
#include "game/Levels/Level12/Level12Layout.h"
#include "game/Levels/Level12/Level12Player.h"
#include "pilots.h"
#include "steering.h"

namespace {

float Delta(float a, float b) { return std::remainder(b - a, 2 * engine::kPi); }

const pilots::Registration kWinner("Level12", [] {
  auto tilt = std::make_shared<float>(0);
  return pilots::Pilot([tilt](engine::HeadlessApp& app) {
    auto* level = engine::FindObjectOfType<game::Level12Controller>();
    auto* cat = engine::FindObjectOfType<game::Level12Player>();
    if (!level || !cat) return;
    // The next ring: the smallest still outside the cat's reach.
    float best = 1e9f, target = cat->_timeCounter;
    for (const auto& ring : level->Rings()) {
      if (!ring) continue;
      const float r = ring->transform().LossyScale().x * game::level12::kRingRadius;
      if (r > game::Level12Player::kRadius - 0.45f && r < best) {
        best = r;
        target = (ring->transform().EulerAngles().z + game::level12::kGapCentreDegrees) * engine::kDeg2Rad;
      }
    }
    const float miss = Delta(cat->_timeCounter, target);
    auto& s = app.Sensors().Mutable();
    s.hasAccelerometer = true;
    if (cat->HasGyroscope) {
      const float rate = std::abs(miss) < 0.05f ? 0 : std::clamp(miss * 1.4f, -0.6f, 0.6f);
      s.acceleration = s.gravity = {0, -1, 0};
      s.rotationRate = {0, 0, rate == 0 ? 0 : (std::abs(rate) < 0.1f ? std::copysign(0.1f, rate) : rate)};
      return;
    }
    // Without a gyroscope the tilt is a place on the circle: lean towards the one wanted.
    constexpr float kPerDegree = game::Level12Player::kTiltGain * game::Level12Player::kTiltFrameSeconds / 3;
    float want = *tilt - miss / kPerDegree;
    const float other = *tilt - (miss - std::copysign(2 * engine::kPi, miss)) / kPerDegree;
    if (std::abs(want) > 160 && std::abs(other) <= 160) want = other;
    *tilt += std::clamp((want - *tilt) * 0.15f, -5.0f, 5.0f);
    s.acceleration = s.gravity = steering::Gravity(*tilt);
  });
});

}  // namespace
