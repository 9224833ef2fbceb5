#pragma once
// A browser's motion events (deviceorientation, devicemotion) as the engine's sensor reading.
// Browsers report in the device's natural axes (portrait on a phone); the game reads the axes
// of the screen as it is turned, so every value is turned by the screen's orientation angle.
// Plain C++: the web app feeds it from its event callbacks, the tests feed it directly.
#include <optional>

#include "engine/input/sensors.h"

namespace engine {

class BrowserMotionSensors : public SensorSource {
 public:
  BrowserMotionSensors();

  // Euler angles in degrees as the browser gives them (alpha about z, beta about x, gamma
  // about y). Any of them may be missing (a desktop browser sends an event of nulls).
  void OnOrientation(std::optional<double> alpha, std::optional<double> beta, std::optional<double> gamma);
  // accelerationIncludingGravity in m/s^2 (device axes), rotationRate in degrees per second
  // (alpha about z, beta about x, gamma about y); missing parts stay missing.
  void OnMotion(std::optional<Vec3> accelerationIncludingGravity, std::optional<Vec3> rotationRateAlphaBetaGamma);
  // screen.orientation.angle: 0 portrait, 90 turned counter-clockwise (landscape), 270 clockwise.
  void SetScreenAngle(double degrees);

  const SensorReading& Reading() const override { return reading_; }

 private:
  void Publish();
  SensorReading reading_;
  Quat deviceAttitude_;
  std::optional<Vec3> orientationGravity_;  // in device axes, from the Euler angles
  std::optional<Vec3> motionGravity_;       // in device axes, from the accelerometer
  Vec3 deviceRate_;                         // radians per second, device axes
  float screenAngle_ = 0;
  bool warned_ = false;
};

}  // namespace engine
