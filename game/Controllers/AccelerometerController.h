#pragma once
// Tilt steering by zones of the accelerometer's x: twelve borders split the reading into
// thirteen zones, the middle one (6) steers nowhere and each zone further out is one more step
// to that side. A reading must cross a border by 0.04 before the zone changes, so a hand that
// trembles on a border does not flicker between two speeds.
#include <array>

#include "engine/core/math.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

class AccelerometerController : public BasePlayerController {
 public:
  float _lowPassFilterFactor = 0;
  float _accelerometer = 0;  // last filtered x
  engine::Vec3 _lowPassValue;
  float AccelerometerUpdateInterval = 0.025f;
  float LowPassKernelWidthInSeconds = 0.001f;
  float _overlapBorder = 0.04f;
  int _previousPosition = 0;
  int _currentPosition = 0;
  std::array<float, 12> _borders{-0.33f, -0.27f, -0.21f, -0.15f, -0.09f, -0.03f,
                                 0.03f,  0.09f,  0.15f,  0.21f,  0.27f,  0.33f};

  void SetupAwake() override;
  void SetupUpdate() override;

  float GetAccelerometerRawValue() const { return _accelerometer; }
  int GetMiddleBorder() const { return static_cast<int>(_borders.size()) / 2; }
  // The zone of the current reading, seen from the previous zone.
  int GetPosition() const;
};

}  // namespace game
