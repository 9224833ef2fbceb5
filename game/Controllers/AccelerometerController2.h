#pragma once
// Tilt steering by the filtered accelerometer: past 1.5 degrees either way it steers to that
// side, by one whole step per 3 degrees of tilt (the tilt is clamped to 21 degrees, so 0 to 7
// steps).
#include <optional>

#include "game/Controllers/LowPassFilter.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

class AccelerometerController2 : public BasePlayerController {
 public:
  float smoothingValue = 0.08f;  // filter time constant, seconds; read at creation
  float _clampValue = 21;
  float _minimumDirectionAngle = 1.5f;
  float Iteration = 3;  // degrees per step
  std::optional<LowPassFilter> filterX, filterY;
  float CurrentAngleRaw = 0;

  void SetupAwake() override;
  void SetupUpdate() override;
};

}  // namespace game
