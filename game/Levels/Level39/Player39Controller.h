#pragma once
// The rocket: a held finger lifts its nose a little more each frame, a free screen drops it;
// its angle sets how fast its carrier climbs or dives. A wall or a missile blows it up, a star
// wins.
#include <array>

#include "engine/core/object.h"
#include "game/Controllers/AnimationPlayerController.h"

namespace game {

class Camera39Controller;

class Player39Controller : public AnimationPlayerController {
 public:
  engine::Ref<Camera39Controller> _camera39Controller;
  int _powerCount = 0;
  bool _isTouched = false;
  float _minZ = -160;
  float _maxZ = -25;
  std::array<float, 8> _power{0.1f, 0.2f, 0.35f, 0.55f, 0.8f, 1.2f, 1.7f, 2.4f};
  int _addCount = 0;
  int _decreaseCount = 0;
  int _touchId = -1;
  // Over the rocket until the first touch (set in the scene).
  engine::Ref<SceneObject> HoldHint;

  void CustomAwake() override;
  void CustomStart() override;
  void CustomUpdate() override;
  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;
  void HandleTouchEnded(int touchFingerId, Vec3 touchPosition) override;
  void ColliderNPCLayer(engine::Collider2D& other) override;
  void ColliderObjectLayer(engine::Collider2D& other) override;
  void ColliderBadLayer(engine::Collider2D& other) override;
  void ColliderGoalLayer(engine::Collider2D& other) override;

  void StartTouch() { _isTouched = true; }
  void EndTouch() { _isTouched = false; }
  void AddPower();
  void DecreasePower();
  float GetCurrentAngle() const { return CurrentAngle; }

 private:
  void Crash();
  bool _touchedOnce = false;
  bool Over() const;
};

}  // namespace game
