/*
 * Turns the filtered x reading into a steering zone once a frame, then into a side and a step
 * count. The movement tests of BaseController read these after SetupUpdate, and the zone kept in
 * _previousPosition decides the next frame's thresholds.
 */
#include "game/Controllers/AccelerometerController.h"

#include "game/Controllers/TiltSensors.h"

namespace game {

void AccelerometerController::SetupAwake() {
  BasePlayerController::SetupAwake();
  if (std::optional<engine::Vec3> a = tilt::Acceleration()) _lowPassValue = *a;
  // The defaults give 0.025 / 0.001 = 25, clamped to 1 at use, so each new reading then replaces
  // the old one.
  _lowPassFilterFactor = AccelerometerUpdateInterval / LowPassKernelWidthInSeconds;
  MaximumIteration = static_cast<float>(_borders.size());
  _previousPosition = _currentPosition = GetMiddleBorder();
}

void AccelerometerController::SetupUpdate() {
  if (std::optional<engine::Vec3> a = tilt::Acceleration())
    _lowPassValue = engine::Vec3::Lerp(_lowPassValue, *a, engine::Clamp01(_lowPassFilterFactor));
  _accelerometer = _lowPassValue.x;
  int zone = GetPosition();
  _previousPosition = _currentPosition = zone;
  int middle = GetMiddleBorder();
  if (zone == middle) {
    Direction = 0;
    NbIteration = 0;
  } else if (zone < middle) {
    Direction = 1;
    NbIteration = static_cast<float>(middle - zone);
  } else {
    Direction = 2;
    NbIteration = static_cast<float>(zone - middle);
  }
}

int AccelerometerController::GetPosition() const {
  int count = static_cast<int>(_borders.size());
  for (int i = 0; i < count; ++i) {
    float border = _borders[static_cast<size_t>(i)];
    // From zone 6 the neighbouring thresholds are -0.07 and 0.07; from zone 5 the way back to 6 is
    // at 0.01.
    float threshold = i < _previousPosition ? border - _overlapBorder : border + _overlapBorder;
    if (_accelerometer < threshold) return i;
  }
  return count;
}

}  // namespace game
