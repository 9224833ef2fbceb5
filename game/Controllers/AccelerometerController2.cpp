/*
 * Filters the tilt into a clamped angle, then a side and whole steps, and lets held keys override
 * the result. SetupAwake must run first, since SetupUpdate dereferences the filters it creates.
 */
#include "game/Controllers/AccelerometerController2.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "game/Controllers/TiltSensors.h"

namespace game {

void AccelerometerController2::SetupAwake() {
  BasePlayerController::SetupAwake();
  filterX.emplace(smoothingValue);
  filterY.emplace(smoothingValue);
  CurrentAngleRaw = 0;
  Direction = 0;
  CurrentAngle = 0;
}

void AccelerometerController2::SetupUpdate() {
  std::optional<float> angle = tilt::AccelerometerAngle(*filterX, *filterY, engine::Time::DeltaTime());
  if (!angle) {
    Direction = 0;
  } else {
    CurrentAngleRaw = *angle;
    CurrentAngle = std::clamp(*angle, -_clampValue, _clampValue);
    if (CurrentAngle < -_minimumDirectionAngle || CurrentAngle > _minimumDirectionAngle) {
      Direction = CurrentAngle < 0 ? 1 : 2;
      // At 10 degrees 3.33 truncates to 3 steps; 2 degrees picks a side with 0 steps.
      NbIteration = std::trunc(std::abs(CurrentAngle / Iteration));
    } else {
      Direction = 0;
      NbIteration = 0;
    }
  }
  // These calls also run the movement hooks and apply held keys.
  if (!IsMovementLeft() && !IsMovementRight()) {
    Direction = 0;
    CurrentAngle = 0;
  }
}

}  // namespace game
