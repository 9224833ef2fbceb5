/*
 * Turns the device's motion into a direction and a strength on each SetupUpdate. SetupAwake picks
 * the gyroscope or the accelerometer branch, and SetupUpdate follows that choice. Both branches
 * write the shared Direction and CurrentAngle, but only the accelerometer one sets NbIteration.
 */
#include "game/Controllers/GyroscopeController2.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/Controllers/TiltSensors.h"

namespace game {

void GyroscopeController2::SetupAwake() {
  AnimationPlayerController::SetupAwake();
  HasGyroscope = BaseController::HasGyroscope();
  if (!HasGyroscope) {
    filterX.emplace(GetSmoothingValue());
    filterY.emplace(GetSmoothingValue());
    Direction = 0;
    CurrentAngle = 0;
    CurrentAngleRaw = 0;
  }
}

void GyroscopeController2::SetupUpdate() {
  if (!HasGyroscope) {
    FallbackAccelerometer();
    return;
  }
  Direction = 0;
  if (std::optional<float> turn = tilt::SimulatedTurn()) {
    // The desktop's keys and stick steer as A and D do, in proportion: read as a turning rate
    // they would top out at a third of that.
    Direction = *turn < 0 ? 1 : 2;
    // A stick held halfway, 0.5, gives 10.5 degrees.
    CurrentAngle = std::abs(*turn) * KeyAngle;
    return;
  }
  float r = tilt::RotationRateZ();
  if (std::abs(r) < MinimumChanges) return;
  Direction = r > 0 ? 1 : 2;
  // With MinimumChanges at 0.1, a rate of 0.5 rad/s gives 5.
  CurrentAngle = std::abs(r) / MinimumChanges;
}

void GyroscopeController2::FallbackAccelerometer() {
  // Also when a subclass turned HasGyroscope off after creation.
  if (!filterX) filterX.emplace(GetSmoothingValue());
  if (!filterY) filterY.emplace(GetSmoothingValue());
  std::optional<float> angle = tilt::AccelerometerAngle(*filterX, *filterY, engine::Time::DeltaTime());
  if (!angle) {
    // Without a sample only the direction is cleared; the angle and the steps keep their last
    // values.
    Direction = 0;
    return;
  }
  CurrentAngleRaw = *angle;
  float clampValue = GetClampValue();
  CurrentAngle = std::clamp(*angle, -clampValue, clampValue);
  if (CurrentAngle != 0) {
    Direction = CurrentAngle < 0 ? 1 : 2;
    float approximation = GetApproximation();
    // With the default tuning, 5.1 degrees is 1.7 steps, times 12 is 20.4, rounded to 20, and 20 /
    // 12 gives about 1.67 steps.
    NbIteration = tilt::RoundHalfEven(std::abs(CurrentAngle / GetIteration() * approximation)) / approximation;
  } else {
    Direction = 0;
    NbIteration = 0;
  }
  if (!IsMovementLeft() && !IsMovementRight()) {
    Direction = 0;
    CurrentAngle = 0;
  }
}

float GyroscopeController2::KeyTurn() {
  using engine::Input;
  // Left is tested first, so it wins when both sides are held, and the keys win over the stick.
  if (Input::GetKey(engine::Keys::A) || Input::GetKey(engine::Keys::Q)) return -1;
  if (Input::GetKey(engine::Keys::D)) return 1;
  return tilt::SimulatedTurn().value_or(0);
}

float GyroscopeController2::GetCurrentAngleAbsolute() const {
  // At the default clamp of 21 degrees the accelerometer branch gives at most 14.
  return HasGyroscope ? std::abs(CurrentAngle) : std::abs(CurrentAngle) * 2 / 3;
}

}  // namespace game
