#pragma once
// The flying saucer of "Catch the cow". Turning the device swings its tractor beam about the
// pivot under the ship; the alien in the dome looks the way the beam points. The saucer
// breathes and hovers once it has appeared, and cheers (its one-shot frames) when the cow is in.
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/Controllers/GyroscopeController2.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Player29Controller : public GyroscopeController2 {
 public:
  // Degrees the beam swings per second for each unit of turning strength.
  static constexpr float kCoefficient = 14;
  // Without a gyroscope the tilt sets the swing: degrees per tilt step and per second of a
  // frame at the game's own 60 Hz (10 degrees a step). The real frame time would fling the beam
  // on a stalled frame and snap it upright on a paused one.
  static constexpr float kTiltDegrees = 600;
  static constexpr float kTiltFrameSeconds = 1.0f / 60;
  // A light tick each time the pivot's quaternion z moves this much (about 3.3 degrees).
  static constexpr float kVibrationStep = 0.029f;
  static constexpr float kAppearWait = 1.5f, kIdleDelay = 0.2f;
  static constexpr float kBreathScale = 0.8f, kHoverRise = 1, kBeamNarrow = 0.7f;

  // Set in the scene: the beam's pivot, with the beam sprite as its child.
  engine::Ref<SceneObject> Pivot;
  float _currentAngle = 0;  // degrees; the beam's swing is minus this about z
  float coefficient = kCoefficient;
  engine::Ref<engine::SpriteRenderer> _ufoSpriteRenderer;
  // Set in the scene: the alien looking ahead, to its own left (the viewer's right) and to its
  // own right (the viewer's left).
  engine::SpritePtr Normal, Left, Right;
  float _timeAnimation = 3;
  engine::SpritePtr _currentSprite;

  float GetApproximation() override { return 20; }

  void CustomStart() override;
  void CustomUpdate() override;
  // The alien's look for the beam's angle.
  void HandlePositionAlien();
  // Which look an angle gives: -1 left, 0 ahead, 1 right (of the alien).
  static int LookFor(float currentAngle);

  engine::SpriteRenderer* Beam() const { return _beam.Get(); }

 private:
  void StartIdle();
  engine::Ref<engine::SpriteRenderer> _beam;
};

}  // namespace game
