#include "game/Controllers/GyroscopeController.h"

#include <cmath>

#include "game/Controllers/TiltSensors.h"

namespace game {

// The engine's gyroscope is always on; nothing to enable.
void GyroscopeController::SetupAwake() { BasePlayerController::SetupAwake(); }

void GyroscopeController::SetupUpdate() {
  Direction = 0;
  float r = tilt::RotationRateZ();
  if (std::abs(r) < MinimumChanges) return;
  Direction = r > 0 ? 1 : 2;
  NbIteration = std::trunc(std::abs(r) / MinimumChanges);
}

}  // namespace game
