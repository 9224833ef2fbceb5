/*
 * Turns key, stick and controller motion input into one synthetic sensor reading. The setters only
 * store the latest input, and Update folds it into a steer value, which tilts the reported
 * gravity, and a turn value, which feeds the rotation rate. Key steering ramps over time while the
 * stick is added directly, so only the key part carries over between frames. Bad numbers are
 * logged once per kind of input and kept out of the stored state.
 */
#include "engine/input/simulated_sensors.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {
bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

SimulatedSensors::SimulatedSensors() : SimulatedSensors(Settings{}) {}

SimulatedSensors::SimulatedSensors(Settings settings) : settings_(settings) {
  reading_.acceleration = reading_.gravity = {0, -1, 0};
  reading_.simulated = SensorReading::Steering{};
  UpdatePresence();
}

void SimulatedSensors::SetKeys(bool left, bool right) { keyTarget_ = (right ? 1 : 0) - (left ? 1 : 0); }

void SimulatedSensors::SetStick(float x) {
  if (!std::isfinite(x)) {
    if (!warnedStick_) LogWarning("simulated tilt: ignoring a stick value that is not a number");
    warnedStick_ = true;
    x = 0;
  }
  float dz = std::clamp(settings_.stickDeadZone, 0.0f, 0.95f);
  float m = std::abs(x);
  // Rescales what lies beyond the dead zone so output starts at 0 rather than jumping: with a zone
  // of 0.15, 0.575 gives 0.425 / 0.85 = 0.5. Capping the zone at 0.95 keeps the divisor above
  // zero.
  stick_ = m <= dz ? 0.0f : std::copysign(std::min(1.0f, (m - dz) / (1 - dz)), x);
}

void SimulatedSensors::SetControllerMotion(Vec3 rotationRate, Vec3 acceleration) {
  if (!Finite(rotationRate) || !Finite(acceleration)) {
    if (!warnedMotion_) LogWarning("simulated tilt: ignoring controller motion that is not a number");
    warnedMotion_ = true;
    return;
  }
  controllerRate_ = rotationRate;
  controllerAcceleration_ = acceleration;
}

void SimulatedSensors::SetDrivers(Drivers drivers) {
  drivers_ = drivers;
  // Clears stale input so that re-enabling a driver starts neutral. keySteer_ is left alone, so
  // the tilt still glides back to level.
  if (!drivers_.keys) keyTarget_ = 0;
  if (!drivers_.stick) stick_ = 0;
  if (!drivers_.controllerGyroscope) controllerRate_ = {};
  if (!drivers_.controllerAccelerometer) controllerAcceleration_ = {0, -1, 0};
  UpdatePresence();
}

void SimulatedSensors::UpdatePresence() {
  bool steerable = drivers_.keys || drivers_.stick;
  reading_.hasGyroscope = steerable || drivers_.controllerGyroscope;
  reading_.hasAccelerometer = steerable || drivers_.controllerAccelerometer;
}

void SimulatedSensors::Update(float dt) {
  if (!std::isfinite(dt) || dt < 0) {
    if (!warnedTime_) LogWarning("simulated tilt: ignoring a frame time of " + std::to_string(dt) + " s");
    warnedTime_ = true;
    dt = 0;
  }
  // Steering spans -1 to 1, so a step of 2 makes a zero or negative duration jump straight to the
  // target.
  auto stepOver = [dt](float seconds) { return seconds > 0 ? dt / seconds : 2.0f; };

  // Tilt: towards the held side at the ramp speed, back to level at the return speed.
  float target = drivers_.keys ? static_cast<float>(keyTarget_) : 0.0f;
  // Pressing the opposite key while still tilted counts as returning: keySteer_ 0.5 with target -1
  // uses returnSeconds until it crosses level, then rampSeconds.
  bool away = target != 0 && keySteer_ * target >= 0;
  keySteer_ = MoveTowards(keySteer_, target, stepOver(away ? settings_.rampSeconds : settings_.returnSeconds));

  // Turn: only while a key is held, starting from rest, never backwards on release.
  if (target == 0 || keyTurn_ * target < 0) keyTurn_ = 0;
  if (target != 0) {
    float from = keyTurn_ == 0 ? target * std::clamp(settings_.tapTurn, 0.0f, 1.0f) : keyTurn_;
    keyTurn_ = MoveTowards(from, target, stepOver(settings_.rampSeconds));
  }

  float stick = drivers_.stick ? stick_ : 0.0f;
  steer_ = std::clamp(keySteer_ + stick, -1.0f, 1.0f);
  turn_ = std::clamp(keyTurn_ + stick, -1.0f, 1.0f);

  // Tilting right turns the device clockwise as seen from the front, about its z axis.
  float tilt = TiltDegrees();
  float c = std::cos(tilt * kDeg2Rad), s = std::sin(tilt * kDeg2Rad);
  Vec3 g = drivers_.controllerAccelerometer ? controllerAcceleration_ : Vec3{0, -1, 0};
  // At a 24 degree right tilt, upright gravity (0, -1) becomes about (0.41, -0.91).
  reading_.acceleration = {g.x * c - g.y * s, g.x * s + g.y * c, g.z};
  reading_.gravity = reading_.acceleration;

  // Counter-clockwise is positive, so a turn to the right reads negative.
  Vec3 rate = drivers_.controllerGyroscope ? controllerRate_ : Vec3{};
  if (drivers_.controllerGyroscope) {
    float r = rate.Length();
    // The length check avoids dividing by a near-zero rate.
    if (r > 1e-6f && dt > 0)
      controllerAttitude_ = (controllerAttitude_ * Quat::AngleAxis(r * dt * kRad2Deg, rate / r)).Normalized();
  }
  // Applied after the integration above, so key and stick turns never accumulate in the attitude.
  rate.z -= turn_ * settings_.maxTurnRate;
  reading_.rotationRate = rate;
  reading_.attitude = (controllerAttitude_ * Quat::AngleAxis(-tilt, {0, 0, 1})).Normalized();
  reading_.simulated = SensorReading::Steering{steer_, turn_};
}

}  // namespace engine
