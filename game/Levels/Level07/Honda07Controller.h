#pragma once
// The wrecking arm of "Destroy the car": it turns about its pivot as the player turns the
// device. With a gyroscope the turning rate drives it, held between the two stops; without one
// the device's tilt in steps sets its angle.
#include "game/Controllers/GyroscopeController2.h"

namespace game {

class Honda07Controller : public GyroscopeController2 {
 public:
  float currentAngle = 0;  // degrees, counter-clockwise
  float moveAngle = 16;
  float maximumAngle = 20;
  float minimumAngle = -20;
  // Degrees per step of the tilt, without a gyroscope.
  static constexpr float FallbackDegreesPerStep = 330;
  // Turned this far (as the rotation's z component) between two haptic ticks.
  static constexpr float VibrationThreshold = 0.029f;

  float GetSmoothingValue() override { return 0.1f; }
  float GetApproximation() override { return 1; }

  void SetupAwake() override;
  void CustomStart() override;
  void CustomUpdate() override;

  // How hard the arm is swinging now: the steering strength while the player steers, 0 while
  // the device is still (the gyroscope keeps its last rate, which would let a resting arm go on
  // breaking the car).
  float SwingStrength();
};

}  // namespace game
