#pragma once
// A platform of "Tilt the platforms", turned about its centre by the device: while the device
// turns (or A, D are held) it turns along, with no limit; without a gyroscope it leans in
// proportion to the device's tilt. An inverted platform turns the other way. The ball it
// carries is its child while they touch.
//
// The platform is a kinematic body turned through the physics step (MoveRotation), never by
// setting its transform, so the ball lying on it rides it instead of being knocked about.
#include "game/Controllers/GyroscopeController2.h"

namespace game {

class Platform27Controller : public GyroscopeController2 {
 public:
  bool DisableVibration = false;  // set in the scene: one platform ticks for all of them
  float _currentAngle = 0;        // degrees, counter-clockwise (the inverted platform turns by minus this)
  bool IsInversed = false;
  float coefficient = 15;         // degrees a second per unit of the gyroscope's steering strength

  // Without a gyroscope: degrees per tilt step, per second of a 60 Hz frame. The real frame
  // time would fling the platform on a stalled frame and level it on a paused one.
  static constexpr float kTiltDegrees = 700;
  static constexpr float kTiltFrameSeconds = 1.0f / 60;
  // A light tick each time the rotation's quaternion z moves this much (about 3.3 degrees).
  static constexpr float kVibrationStep = 0.029f;
  // The body follows the angle at most this fast (degrees a second): a tilt that jumps (the
  // keys on a device without a gyroscope) swings the platform over a few frames instead of
  // batting the ball off it.
  static constexpr float kMaximumTurnSpeed = 600;

  float GetSmoothingValue() override { return 0.185f; }
  float GetClampValue() override { return 90; }
  float GetApproximation() override { return 100; }

  void CustomStart() override;
  void CustomUpdate() override;
  void CollisionObjectLayer(const engine::Collision2D& collision) override;
  void CollisionExitObjectLayer(const engine::Collision2D& collision) override;

  // The angle the platform is turned to (degrees, counter-clockwise), inversion included.
  float TargetAngle() const { return IsInversed ? -_currentAngle : _currentAngle; }

 private:
  void Turn(float dt);
};

}  // namespace game
