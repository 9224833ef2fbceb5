#pragma once
// A platform of "Tilt the platform", turned about its centre by the device's tilt. Every
// platform follows the same tilt: the one under the runner hands it on when its far end dips
// towards the next. With a gyroscope the angle follows the device's turning (half as far);
// without one it leans towards half the device's tilt. Either way it stops at MaximumAngle.
#include "game/Controllers/GyroscopeController2.h"

namespace game {

class Platform32Controller : public GyroscopeController2 {
 public:
  float _currentAngle = 0;   // degrees about the screen's axis, counter-clockwise
  float coefficient = 3;     // degrees a second per unit of the gyroscope's steering strength
  float FollowRatio = 0.5f;  // without a gyroscope: the share of the device's tilt
  float FollowSpeed = 90;    // without a gyroscope: degrees a second towards it
  // Steeper than the runner's footing (it slides from about 24), so leaning back tips it off;
  // but no steeper, or a slide down the stairs would shoot past the next platform: a key held
  // a moment too long on the desktop would lose.
  float MaximumAngle = 30;
  // Degrees turned between two haptic ticks while the runner is on board.
  static constexpr float TickDegrees = 3.3f;

  // The whole tilt reaches the fallback, not the default 21 degrees.
  float GetClampValue() override { return 90; }

  void CustomStart() override;
  void CustomUpdate() override;

  // The runner stands on this platform.
  bool CarriesRunner() const;
};

}  // namespace game
