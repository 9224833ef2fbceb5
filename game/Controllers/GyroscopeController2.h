#pragma once
// Tilt steering for actors that may also be animated. With a gyroscope it follows the speed of
// turning: CurrentAngle is the rate in steps of MinimumChanges while the device turns, and keeps
// its last value while it is still. Without one it falls back to the filtered accelerometer:
// CurrentAngle is the tilt in degrees (clamped) and NbIteration the tilt in steps. Which of the
// two is decided once, when the actor is created (HasGyroscope). On the desktop's simulated
// device its keys and stick steer the gyroscope branch, up to the angle of A and D.
//
// Actors tune it by overriding the four parameters below.
#include <optional>

#include "game/Controllers/AnimationPlayerController.h"
#include "game/Controllers/LowPassFilter.h"

namespace game {

class GyroscopeController2 : public AnimationPlayerController {
 public:
  // Hides BaseController::HasGyroscope(): actors read the decision taken at creation.
  bool HasGyroscope = false;
  std::optional<LowPassFilter> filterX, filterY;  // only without a gyroscope
  float CurrentAngleRaw = 0;                       // degrees, before the clamp

  virtual float GetSmoothingValue() { return 0.21f; }  // filter time constant, seconds
  virtual float GetIteration() { return 3; }           // degrees per step
  virtual float GetClampValue() { return 21; }         // degrees either way
  virtual float GetApproximation() { return 12; }      // steps are rounded to 1/this

  void SetupAwake() override;
  void SetupUpdate() override;

  // The steering strength: the rate in steps with a gyroscope, two thirds of the tilt without.
  float GetCurrentAngleAbsolute() const;

  // The desktop's steering keys (A or Q and D, the simulated device's arrows and stick), -1 for
  // left to 1 for right, 0 when none is held. Actors whose turning formula would fling them round
  // at a key's full angle turn at a steady pace of their own while it is held.
  static float KeyTurn();

 protected:
  void FallbackAccelerometer();
};

}  // namespace game
