#pragma once
// The cannon of "Eliminate the enemies": the little planet in the middle with its barrel on top.
// Turning the device turns the whole planet, and the barrel with it; a touch fires one shot
// along the barrel, then the barrel shrinks and greys while it reloads.
//
// The planet is also what the aliens must not reach: its collider is on the "Bad" layer.
#include <string>

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/Controllers/GyroscopeController2.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Pivot23Controller : public GyroscopeController2 {
 public:
  static constexpr float kReloadSeconds = 1.2f;
  static constexpr float kReloadScale = 0.87f;
  // The push a shot gets along the barrel, acting for one physics step.
  static constexpr float kShotForce = 280;
  // A missed shot is gone once it is far off every screen, so shots never pile up.
  static constexpr float kShotLifetime = 3;
  // Without a gyroscope the tilt sets the angle: degrees per tilt step and per second of a
  // frame at the game's own 60 Hz (25 degrees a step). The real frame time would swing the
  // barrel on a stalled frame and snap it upright on a paused one.
  static constexpr float kTiltDegrees = 1500;
  static constexpr float kTiltFrameSeconds = 1.0f / 60;
  // A held A or D key on a device without a gyroscope turns the barrel at this steady rate
  // (degrees a second): the tilt formula would put it at 150 degrees at once, never on an alien.
  static constexpr float kKeyTurnDegrees = 110;
  // A light tick each time the rotation's quaternion z moves this much (about 8 degrees).
  static constexpr float kVibrationStep = 0.07f;
  static constexpr engine::Color kBlockColor{0.050980393f, 0.67058825f, 0, 1};
  static constexpr engine::Color kReloadColor{0.5f, 0.5f, 0.5f, 1};

  float currentAngle = 0;  // degrees, counter-clockwise: growing turns the barrel to the left
  float moveAngle = 5;     // set in the scene: degrees a second per unit of steering strength
  bool _canShoot = true;
  std::string Bullet;  // set in the scene: the shot's template
  engine::Ref<engine::SpriteRenderer> _block;
  engine::Ref<SceneObject> _missileStartingPoint;

  float GetSmoothingValue() override { return 0.16f; }
  float GetClampValue() override { return 120; }
  float GetApproximation() override { return 100; }

  void CustomAwake() override;
  void CustomStart() override;
  void CustomUpdate() override;
  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;

  // Fires when loaded; the shot, or null when nothing was fired.
  SceneObject* Shoot();
  int ShotsFired() const { return _shotsFired; }
  // Where the barrel points, as a direction in the world.
  Vec3 Aim() const;

 private:
  void Reload();
  engine::Sequence _reload;
  Vec3 _blockScale{1, 1, 1};
  int _shotsFired = 0;
};

}  // namespace game
