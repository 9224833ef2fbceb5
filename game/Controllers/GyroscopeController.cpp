#include "game/Controllers/GyroscopeController.h"

#include <algorithm>
#include <cmath>

#include "game/Controllers/TiltSensors.h"

namespace game {

// The engine's gyroscope is always on; nothing to enable.
void GyroscopeController::SetupAwake() { BasePlayerController::SetupAwake(); }

void GyroscopeController::SetupUpdate() {
  Direction = 0;
  if (std::optional<float> turn = tilt::SimulatedTurn()) {
    // The desktop's keys and stick steer as A and D do, in proportion; a tap at least a step.
    Direction = *turn < 0 ? 1 : 2;
    NbIteration = std::max(1.0f, std::trunc(std::abs(*turn) * KeySteps));
    return;
  }
  float r = tilt::RotationRateZ();
  if (std::abs(r) < MinimumChanges) return;
  Direction = r > 0 ? 1 : 2;
  NbIteration = std::trunc(std::abs(r) / MinimumChanges);
}

}  // namespace game
