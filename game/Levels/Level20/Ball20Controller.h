#pragma once
// The ball of "Roll on the road": it rolls along its own up axis at a steady pace and the tilt
// turns it. With a gyroscope turning the device turns the ball; without one the tilt sets its
// heading, and a level device keeps the last one. A, Q and D (and the desktop's simulated
// phone) turn it at a steady rate on any device. Touching a road edge loses; the finish line
// wins and stops it.
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "game/Controllers/GyroscopeController2.h"

namespace game {

class Ball20Controller : public GyroscopeController2 {
 public:
  static constexpr float kSpeed = 6.5f;
  static constexpr float kVibrationStep = 0.045f;
  // Degrees of heading per tilt step without a gyroscope, in a frame of the game's 60 Hz.
  static constexpr float kTiltTurn = 1000;
  // Degrees a second while a steering key is held: the gyroscope formula at a key's full angle
  // gives 472, which a person cannot hold on a road 2.8 wide.
  static constexpr float kKeyTurnRate = 240;
  static constexpr float kTiltFrameSeconds = 1.0f / 60;
  static constexpr int kFlashes = 3;
  static constexpr float kFlashDelay = 0.1f;

  float _currentAngle = 0;  // heading in degrees, counter-clockwise from up
  float coefficient = 22.5f;
  // Set in the template: the drawn ball, on a child so the intro's shrink leaves the collider be.
  engine::Ref<engine::SpriteRenderer> Sprite;

  float GetSmoothingValue() override { return 0.13f; }

  void CustomAwake() override;
  void CustomStart() override;
  void CustomUpdate() override;
  void CollisionBadLayer(const engine::Collision2D& collision) override;
  void CollisionGoalLayer(const engine::Collision2D& collision) override;

  int Vibrations() const { return _vibrations; }

 private:
  bool Over() const;
  void Turn(float degrees);
  int _vibrations = 0;
};

}  // namespace game
