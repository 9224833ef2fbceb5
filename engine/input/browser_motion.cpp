#include "engine/input/browser_motion.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {
constexpr float kStandardGravity = 9.80665f;

bool Finite(double v) { return std::isfinite(v); }
bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// From device axes into the axes of a screen turned by `degrees` (counter-clockwise).
Vec3 ToScreen(Vec3 v, float degrees) {
  float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

BrowserMotionSensors::BrowserMotionSensors() {
  // Until an event says otherwise there is no sensor: the game's path for devices without one.
  reading_.hasGyroscope = reading_.hasAccelerometer = false;
}

void BrowserMotionSensors::OnOrientation(std::optional<double> alpha, std::optional<double> beta,
                                         std::optional<double> gamma) {
  // Desktop browsers send one event of nulls to say there is nothing.
  if (!beta || !gamma) return;
  if (!Finite(*beta) || !Finite(*gamma) || (alpha && !Finite(*alpha))) {
    if (!warned_) LogWarning("tilt: ignoring device orientation values that are not numbers");
    warned_ = true;
    return;
  }
  float a = static_cast<float>(alpha.value_or(0)), b = static_cast<float>(*beta), g = static_cast<float>(*gamma);
  // The W3C order: device to earth is Rz(alpha) * Rx(beta) * Ry(gamma).
  deviceAttitude_ = (Quat::AngleAxis(a, {0, 0, 1}) * Quat::AngleAxis(b, {1, 0, 0}) * Quat::AngleAxis(g, {0, 1, 0}))
                        .Normalized();
  float cb = std::cos(b * kDeg2Rad), sb = std::sin(b * kDeg2Rad);
  float cg = std::cos(g * kDeg2Rad), sg = std::sin(g * kDeg2Rad);
  // Earth's "down" in device axes: a phone lying flat reads (0, 0, -1), upright (0, -1, 0).
  orientationGravity_ = Vec3{cb * sg, -sb, -cb * cg};
  reading_.hasAccelerometer = true;
  Publish();
}

void BrowserMotionSensors::OnMotion(std::optional<Vec3> acceleration, std::optional<Vec3> rate) {
  if ((acceleration && !Finite(*acceleration)) || (rate && !Finite(*rate))) {
    if (!warned_) LogWarning("tilt: ignoring device motion values that are not numbers");
    warned_ = true;
    return;
  }
  if (acceleration) {
    // The push that holds the device up, as the browser reports it, is the opposite of gravity.
    motionGravity_ = *acceleration / -kStandardGravity;
    reading_.hasAccelerometer = true;
  }
  if (rate) {
    deviceRate_ = Vec3{rate->y, rate->z, rate->x} * kDeg2Rad;
    if (!reading_.hasGyroscope) Log("motion sensors: the browser reports a gyroscope");
    reading_.hasGyroscope = true;
  }
  Publish();
}

void BrowserMotionSensors::SetScreenAngle(double degrees) {
  if (!Finite(degrees)) return;
  screenAngle_ = static_cast<float>(std::fmod(degrees, 360.0));
  Publish();
}

void BrowserMotionSensors::Publish() {
  // The angles are the steadier source of gravity, and read the same in every browser; the
  // accelerometer serves where no angles come.
  if (auto g = orientationGravity_ ? orientationGravity_ : motionGravity_) {
    reading_.acceleration = ToScreen(*g, screenAngle_);
    reading_.gravity = reading_.acceleration;
  }
  reading_.rotationRate = ToScreen(deviceRate_, screenAngle_);
  reading_.attitude = (deviceAttitude_ * Quat::AngleAxis(-screenAngle_, {0, 0, 1})).Normalized();
}

}  // namespace engine
