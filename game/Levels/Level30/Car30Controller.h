#pragma once
// The car of "Avoid poisons". It drives along its own heading; turning the device turns the
// heading. With a gyroscope the speed of turning adds up into the heading, which keeps its value
// while the device is still; without one the tilt sets the heading and the last tilted frame's
// heading stays while the device is level.
#include "engine/core/object.h"
#include "game/Controllers/GyroscopeController2.h"

namespace game {

class Level30Controller;

class Car30Controller : public GyroscopeController2 {
 public:
  static constexpr float kMaximumAngle = 80;  // degrees either way: never back down the road
  // Without a gyroscope: degrees of heading per tilt step and per second of a frame at the
  // game's own 60 Hz (about 16.7 degrees a step). The real frame time would make the same tilt
  // steer harder on a slow phone and straighten the car on a stalled frame.
  static constexpr float kTiltDegrees = 1000;
  static constexpr float kTiltFrameSeconds = 1.0f / 60;
  // A held steering key turns the heading at this steady rate (degrees a second); read as a
  // turning rate of the device it would slam it from lock to lock in a sixth of a second.
  static constexpr float kKeyDegreesPerSecond = 240;
  // A light tick each time the rotation's quaternion z moves this much (about 5 degrees).
  static constexpr float kVibrationStep = 0.045f;
  static constexpr float kSlowSpeed = 1;
  static constexpr float kSlowSeconds = 0.9f;
  static constexpr int kFlashes = 5;
  static constexpr float kFlashSeconds = 0.1f;

  engine::Ref<Level30Controller> _level;
  float _currentAngle = 0;  // heading in degrees, counter-clockwise (left) positive
  float coefficient = 22.5f;
  float _originalSpeed = 6.5f;
  engine::Ref<engine::SpriteRenderer> _renderer;

  float GetSmoothingValue() override { return 0.13f; }

  void CustomAwake() override;
  void CustomStart() override;
  void CustomUpdate() override;
  void CollisionBadLayer(const engine::Collision2D& collision) override;
  void CollisionObjectLayer(const engine::Collision2D& collision) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  // Crawls at kSlowSpeed for `delay` seconds, then drives on at its own speed.
  void SlowSpeed(float delay);

  // What the tests look at.
  int PoisonsHit() const { return _poisonsHit; }
  bool Crashed() const { return _crashed; }

 private:
  bool Over() const;
  void Steer(float dt);
  int _poisonsHit = 0;
  bool _crashed = false;
  int _slowRoutine = 0;
};

}  // namespace game
