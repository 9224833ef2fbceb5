#pragma once
// An invisible parent with a much larger box collider around a small object, so a finger finds
// it easily. The first finger on it drags it by an amplified movement, inside the bounds the
// object gives; more fingers (up to NumberTouchIds) may hold it without dragging it.
#include <vector>

#include "engine/core/object.h"
#include "game/Levels/BasePlayerController.h"
#include "game/Levels/ISceneObjectCollider.h"

namespace game {

class SceneObjectToIncreaseCollider : public BasePlayerController {
 public:
  // The wrapper's template; also its behaviour's name.
  static constexpr const char* TemplatePath = "SceneObjectToIncreaseCollider";
  // The object moves this many times as far as the finger.
  static constexpr float DragFactor = 2.4f;
  // Finger travel (world units) before the wrapper turns along it again.
  static constexpr float TurnStep = 0.25f;

  // The wrapped object's behaviour. Not owned: when it is a scene behaviour, it is never called
  // once destroyed.
  ISceneObjectCollider* _children = nullptr;
  std::vector<int> _touchIds{-1, -1};
  std::vector<Vec3> _offsets{Vec3{}, Vec3{}};
  int NumberTouchIds = 2;
  bool ShouldRotate = false;
  Vec3 _previousPosition{};

  void SetChildren(ISceneObjectCollider* children);
  int GetFirstIndexOfTouchId(int touchId) const;
  bool AddTouchIdToArraysIfPossible(int touchId, Vec3 position);
  // The touch's world point, z = 0.
  Vec3 GetNewOffset(Vec3 touchPosition) const;
  bool IsSelected() const { return !_touchIds.empty() && _touchIds[0] != -1; }

  void CustomAwake() override;
  void CustomStart() override;
  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;
  void HandleToucheMoved(int touchFingerId, Vec3 touchPosition) override;
  void HandleTouchEnded(int touchFingerId, Vec3 touchPosition) override;
  using BaseController::HandleTouch;
  void HandleTouch(int touchFingerId, Vec3 touchPosition, TouchPhase touchPhase) override;

  // Builds a wrapper around `objectToBeClickable` with a collider `size` times its own.
  // Null (logged) when the object or the wrapper template is missing.
  static SceneObjectToIncreaseCollider* Add(SceneObject* objectToBeClickable, ISceneObjectCollider* children,
                                            float size, int numberTouchIds, bool shouldRotate);
  // The wrapper's template: this behaviour and a 1 x 1 box on "ObjectCanOverlap".
  static SceneObject* BuildTemplate();

 private:
  ISceneObjectCollider* Children() const;
  void ResetSlots(int count);
  engine::Ref<engine::Object> childrenLife_;
  bool childrenHasLife_ = false;
};

}  // namespace game
