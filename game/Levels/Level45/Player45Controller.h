#pragma once
// The cat of "Destroy the poisons", in the middle of the arena with its shield. Turning the
// device turns the shield round it: with a gyroscope by the speed of turning, without one the
// tilt sets the shield's angle. The cat itself stays upright and shows how the game goes.
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/Controllers/GyroscopeController2.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Player45Controller : public GyroscopeController2 {
 public:
  // Without a gyroscope: degrees of shield per tilt step and per second of a frame at the
  // game's own 60 Hz (22.5 degrees a step). The real frame time would fling the shield on a
  // stalled frame and snap it back on a paused one.
  static constexpr float kTiltDegrees = 1350;
  static constexpr float kTiltFrameSeconds = 1.0f / 60;
  static constexpr int kFlashes = 5;
  static constexpr float kFlashSeconds = 0.1f;

  float _currentAngle = 0;  // degrees, counter-clockwise; the shield's turn

  // Set in the scene: the cat's sprite (kept upright) and the faces of a loss and a win.
  engine::Ref<engine::SpriteRenderer> Body;
  engine::SpritePtr Sad, Happy;

  float GetSmoothingValue() override { return 0.22f; }
  float GetClampValue() override { return 110; }
  float GetApproximation() override { return 40; }

  void CustomStart() override;
  void CustomUpdate() override;

  // A poison reached the cat: the sad face and the flashes.
  void Hurt();
  // The goal is caught.
  void Cheer();

  // Degrees a second a steering key turns the shield, on either kind of device.
  float KeySpeed() const { return KeyAngle * moveSpeed; }

 private:
  // Without a gyroscope: where the tilt last put the shield, and how far the keys have
  // turned it besides (so letting go of a key never makes the shield jump).
  float _tiltAngle = 0;
  float _keyOffset = 0;
};

}  // namespace game
