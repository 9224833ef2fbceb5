#pragma once
// The penguin of "Swallow the fish", beak wide open in the middle of the screen. Turning the
// device turns it, and its mouth's reach with it, up to 60 degrees either way: with a
// gyroscope by the speed of turning, without one the tilt sets the angle.
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Controllers/GyroscopeController2.h"

namespace game {

class Player46Controller : public GyroscopeController2 {
 public:
  // Without a gyroscope: degrees per tilt step and per second of a frame at the game's own
  // 60 Hz (10 degrees a step). The real frame time would fling the mouth on a stalled frame and
  // snap it upright on a paused one.
  static constexpr float kTiltDegrees = 600;
  static constexpr float kTiltFrameSeconds = 1.0f / 60;
  // A light tick each time the quaternion's z moves this much (about 3.3 degrees).
  static constexpr float kVibrationStep = 0.029f;

  float _currentAngle = 0;  // degrees, counter-clockwise
  float _minAngle = -60;
  float _maxAngle = 60;

  // Set in the scene: the penguin's picture (a child, so that its scale is its own), and the
  // faces of a win and of a poison.
  engine::Ref<engine::SpriteRenderer> Body;
  engine::SpritePtr Happy, Sad;

  float GetSmoothingValue() override { return 0.2f; }

  void SetupAwake() override;
  void CustomStart() override;
  void CustomUpdate() override;

  // A fish is in (a little gulp) / the last fish is in / a poison is in.
  void Gulp();
  void Cheer();
  void Sicken();

  // Degrees a second a steering key turns it, on either kind of device.
  float KeySpeed() const { return KeyAngle * moveSpeed; }

 private:
  void Apply();
  engine::Sequence _gulp;
  Vec3 _bodyScale{1, 1, 1};
  void ShowFace(const engine::SpritePtr& face);
};

}  // namespace game
