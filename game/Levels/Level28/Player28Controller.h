#pragma once
// The cat of "Avoid dogs, get the stars": it walks round the moon, feet towards its centre,
// as the device turns (or tilts, without a gyroscope); a star it meets is collected, a dog it
// meets ends the game. A light tick every 0.6 units walked.
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "game/Controllers/GyroscopeController2.h"

namespace game {

class Level28Controller;

class Player28Controller : public GyroscopeController2 {
 public:
  static constexpr float kSpeed = 27;          // degrees a second per unit of steering
  static constexpr float kVibrationStep = 0.6f;
  // The steering keys (A, Q, D and the desktop's simulated phone) walk the cat at this many
  // units of steering, whatever the device: read as the phone's full turn they would run it
  // round the moon in two thirds of a second.
  static constexpr float kKeySteering = 5.5f;
  static constexpr float kWithoutGyroscope = 0.75f;  // units of steering per tilt step

  engine::SpritePtr _normal;
  float _localScaleX = 1;
  bool _isNoMove = true;
  engine::Ref<Level28Controller> level28Controller;
  engine::Ref<SceneObject> Point;
  bool _canJump = true;
  float MoveAngle = 0;
  Vec3 _previousPosition;

  void SetupAwake() override;
  void CustomStart() override;
  void CustomUpdate() override;
  void HandleTouchBegin(int, Vec3) override {}
  void ColliderGoalLayer(engine::Collider2D& star) override;
  void CollisionBadLayer(const engine::Collision2D& collision) override;

  void MoveDirection(float moveDirection);
  bool ShouldHandleVibration(Vec3 valueInScope, float difference);

  int Ticks() const { return _ticks; }

 private:
  // The keys' steering, negative to the right; nullopt when none is held.
  static std::optional<float> KeySteering();
  int _ticks = 0;
};

}  // namespace game
