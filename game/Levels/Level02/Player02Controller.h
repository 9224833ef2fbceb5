#pragma once
// The cat's plane of "Avoid enemy jets": it flies along its own nose, and tilting the device
// turns the nose up (to the left) or down (to the right), never past straight up or down. With
// a gyroscope the nose turns while the device turns; without one a steady tilt holds a steady
// nose angle. A steering key turns it at a steady pace. An enemy plane knocks it out; the
// finish line and the star win.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/Controllers/GyroscopeController2.h"

namespace game {

class Player02Controller : public GyroscopeController2 {
 public:
  // Degrees of nose per tilt step without a gyroscope, in a frame of the game's 60 Hz: the
  // nose follows the tilt the same way whatever the frame rate.
  static constexpr float kTiltDegreesPerStep = 700;
  static constexpr float kTiltFrameSeconds = 1.0f / 60;
  // Degrees a second while a steering key is held: read as a turning rate, a key would swing
  // the nose from level to straight up in a few frames.
  static constexpr float kKeyDegreesPerSecond = 150;
  // A light pulse each time the nose has turned by this much of its rotation's z.
  static constexpr float kPulseStep = 0.04f;
  // The plane's own explosion plays a little slower than the enemy's.
  static constexpr float kExplosionSpeed = 0.9f;
  static constexpr float kStarAhead = 1.5f, kStarSeconds = 1;

  // Set in the template: false for the enemies, which only fly.
  bool CanBeControlledByPlayer = true;
  Vec3 UserDirection{1, 0, 0};
  float _moveAngle = 29;
  float _maximumAngle = 90;
  float _currentAngle = 0;
  engine::Ref<SceneObject> _star;
  // Half the plane's height: it stays whole on the screen (set in the template).
  float HalfHeight = 0.5f;

  void CustomAwake() override;
  void CustomStart() override;
  void CustomUpdate() override;
  void CollisionBadLayer(const engine::Collision2D& collision) override;
  void ColliderNPCLayer(engine::Collider2D& finish) override;
  void ColliderGoalLayer(engine::Collider2D& star) override;

  int Pulses() const { return _pulses; }

 protected:
  void FlyForward();

 private:
  // The steering keys' turn in [-1, 1], negative to the left (nose up); 0 when none is held.
  static float KeyTurn();
  void Steer();
  void SetAngle(float degrees);
  void KeepOnScreen();
  int _pulses = 0;
};

}  // namespace game
