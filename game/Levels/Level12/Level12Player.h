#pragma once
// The cat of "Avoid the shrinking rings": it runs round a circle of radius 3 about the centre,
// its feet towards the centre. With a gyroscope it follows the device's turning; without one
// changes of tilt move it. On the desktop A, Q, D and the simulated phone's keys run it round at
// a steady pace. Touching a ring loses; catching the star wins.
#include "engine/core/math.h"
#include "game/Controllers/GyroscopeController2.h"

namespace game {

class Level12Player : public GyroscopeController2 {
 public:
  static constexpr float kRadius = 3;
  static constexpr float kSpeed = 0.69f;
  // Radians per tilt step without a gyroscope, either way, in a frame of the game's 60 Hz.
  static constexpr float kTiltGain = 11;
  static constexpr float kTiltFrameSeconds = 1.0f / 60;
  // Radians a second while a steering key is held: half a lap in about a second.
  static constexpr float kKeySpeed = 3.2f;
  static constexpr float kPulseDistance = 0.7f;
  static constexpr float kHitFadeSeconds = 0.6f;

  float _timeCounter = 1.5f;  // radians: its angle on the circle
  float _previousNbIteration = 0;
  Vec3 _previousPosition;

  float GetSmoothingValue() override { return 0.17f; }
  float GetClampValue() override { return 170; }
  float GetApproximation() override { return 2.7f; }

  void CustomStart() override;
  void CustomUpdate() override;
  void CollisionBadLayer(const engine::Collision2D& collision) override;
  void ColliderGoalLayer(engine::Collider2D& star) override;

  // Where the cat stands at an angle on its circle.
  static Vec3 PositionAt(float radians) { return {kRadius * std::cos(radians), kRadius * std::sin(radians), 0}; }
  int Pulses() const { return _pulses; }

 private:
  // The steering keys' turn in [-1, 1], negative to the left; 0 when none is held.
  void Place();
  int _pulses = 0;
};

}  // namespace game
