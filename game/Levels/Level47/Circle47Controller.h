#pragma once
// The ring of "Avoid obstacles, get the stars": the rim the ball bounces off, with the spikes
// and the stars as its children. Turning the device turns it: with a gyroscope by the speed of
// turning, without one the tilt sets its angle.
#include <vector>

#include "engine/core/object.h"
#include "game/Controllers/GyroscopeController2.h"

namespace game {

class Spike47Controller;

class Circle47Controller : public GyroscopeController2 {
 public:
  // Without a gyroscope: degrees of ring per tilt step and per second of a frame at the game's
  // own 60 Hz (20 degrees a step). Taken with the real frame time, the ring would stand twice as
  // far round at 30 Hz and snap back to level whenever the game's time stops (pause, the wipe).
  static constexpr float kTiltDegrees = 1200;
  static constexpr float kTiltFrameSeconds = 1.0f / 60;
  static constexpr float kVibrationStep = 0.029f;
  static constexpr int kEdges = 120;

  float _currentAngle = 0;  // degrees, counter-clockwise
  std::vector<engine::Ref<Spike47Controller>> Spikes;
  int _numberEdges = kEdges;
  // Set in the scene: the floor picture whose width gives the rim (the ring's own sprite when
  // none), and the pictures that appear with the ring.
  engine::Ref<engine::SpriteRenderer> Floor;
  std::vector<engine::Ref<engine::SpriteRenderer>> Pictures;

  float GetSmoothingValue() override { return 0.25f; }

  void CustomStart() override;
  void CustomUpdate() override;

  // The rim: a closed polygon of _numberEdges sides just inside the floor's edge.
  void CreateCollider();
  // The rim's radius in the world, once made.
  float RimRadius() const { return _rimRadius; }

  // Degrees a second a held steering key turns the ring on a device without a gyroscope.
  float KeySpeed() const { return KeyAngle * moveSpeed; }

 private:
  float _rimRadius = 0;
  // Without a gyroscope: where the tilt last put the ring, and how far the keys turned it besides.
  float _tiltAngle = 0;
  float _keyOffset = 0;
};

}  // namespace game
