/*
 * Wraps a small object in a parent with a bigger trigger box and turns touches on that box into
 * drags. Add instantiates the template, copies the object's pose and puts the object under the
 * wrapper, so moving the wrapper moves both. A touch is matched by a ray cast on the wrapper's
 * layer, then held in a slot: _touchIds and _offsets run in parallel, -1 marks a free slot, and
 * slot 0 is the finger that drags. A begin fills the first free slot, a move shifts the wrapper,
 * and an end closes the gap.
 */
#include "game/Levels/SceneObjectToIncreaseCollider.h"

#include <cmath>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text_util.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "game/Levels/BaseLevelController.h"

namespace game {

SceneObject* SceneObjectToIncreaseCollider::BuildTemplate() {
  SceneObject* wrapper = engine::CreateObject(TemplatePath);
  // HandleTouchBegin casts its ray with this same layer name; the two must agree or no touch finds
  // the wrapper.
  wrapper->SetLayer(engine::Layers::NameToLayer("ObjectCanOverlap"));
  wrapper->AddComponent<engine::BoxCollider2D>()->SetTrigger(true);
  wrapper->AddComponent<SceneObjectToIncreaseCollider>();
  return wrapper;
}

SceneObjectToIncreaseCollider* SceneObjectToIncreaseCollider::Add(SceneObject* objectToBeClickable,
                                                                  ISceneObjectCollider* children, float size,
                                                                  int numberTouchIds, bool shouldRotate) {
  if (!objectToBeClickable) {
    engine::LogWarning("AddSceneObjectToIncreaseCollider: no object to wrap");
    return nullptr;
  }
  SceneObject* wrapper = engine::Instantiate(TemplatePath, {0, 0, 0});
  if (!wrapper) return nullptr;  // the engine has logged the missing template
  auto* self = wrapper->GetComponent<SceneObjectToIncreaseCollider>();
  if (!self) {
    engine::LogError("AddSceneObjectToIncreaseCollider: the template has no SceneObjectToIncreaseCollider");
    engine::Destroy(wrapper);
    return nullptr;
  }
  // Must be set before CustomStart runs, since that sizes the slots from it.
  self->NumberTouchIds = numberTouchIds;
  self->SetChildren(children);
  self->ShouldRotate = shouldRotate;
  engine::Transform& from = objectToBeClickable->transform();
  engine::Transform& to = wrapper->transform();
  // The wrapper takes the object's pose before the object goes under it. The copied scale also
  // applies to the box, so its size is set in the object's own units: a 0.5 x 0.5 box with size 3
  // becomes 1.5 x 1.5.
  to.SetPosition(from.Position());
  to.SetLocalScale(from.LocalScale());
  to.SetRotation(from.Rotation());
  auto* box = wrapper->GetComponent<engine::BoxCollider2D>();
  auto* own = objectToBeClickable->GetComponent<engine::BoxCollider2D>();
  if (box) {
    engine::Vec2 base = own ? own->Size() : engine::Vec2{1, 1};
    if (!own) engine::LogWarning("AddSceneObjectToIncreaseCollider: '" + objectToBeClickable->Name() + "' has no box collider");
    box->SetSize(base * size);
  }
  from.SetParent(&to, true);
  return self;
}

void SceneObjectToIncreaseCollider::SetChildren(ISceneObjectCollider* children) {
  _children = children;
  // An engine object behind the interface is also tracked by childrenLife_. For anything else the
  // flag stays false and Children returns the raw pointer, which the caller must keep alive.
  auto* object = dynamic_cast<engine::Object*>(children);
  childrenLife_ = object;
  childrenHasLife_ = object != nullptr;
}

ISceneObjectCollider* SceneObjectToIncreaseCollider::Children() const {
  if (childrenHasLife_ && !childrenLife_) return nullptr;
  return _children;
}

void SceneObjectToIncreaseCollider::ResetSlots(int count) {
  if (count < 0) count = 0;
  _touchIds.assign(static_cast<size_t>(count), -1);
  _offsets.assign(static_cast<size_t>(count), Vec3{});
}

void SceneObjectToIncreaseCollider::CustomAwake() {
  // Touches pick the wrapper by name, so every wrapper needs its own.
  sceneObject().SetName(engine::NewGuid());
  ResetSlots(2);
}

void SceneObjectToIncreaseCollider::CustomStart() {
  // With no slot at all every touch would be refused, hence the minimum of 1.
  if (NumberTouchIds < 1) {
    engine::LogWarning("SceneObjectToIncreaseCollider: " + std::to_string(NumberTouchIds) + " touch slots; using 1");
    NumberTouchIds = 1;
  }
  ResetSlots(NumberTouchIds);
}

int SceneObjectToIncreaseCollider::GetFirstIndexOfTouchId(int touchId) const {
  for (size_t i = 0; i < _touchIds.size(); ++i)
    if (_touchIds[i] == touchId) return static_cast<int>(i);
  return -1;
}

bool SceneObjectToIncreaseCollider::AddTouchIdToArraysIfPossible(int touchId, Vec3 position) {
  int slot = GetFirstIndexOfTouchId(-1);
  if (slot < 0) return false;
  _touchIds[static_cast<size_t>(slot)] = touchId;
  _offsets[static_cast<size_t>(slot)] = position;
  return true;
}

Vec3 SceneObjectToIncreaseCollider::GetNewOffset(Vec3 touchPosition) const {
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) return {};
  Vec3 w = cam->ScreenToWorldPoint(touchPosition);
  return {w.x, w.y, 0};
}

void SceneObjectToIncreaseCollider::HandleTouch(int touchFingerId, Vec3 touchPosition, TouchPhase touchPhase) {
  // A finger the system takes away (a call, the app losing focus) lets go like a lifted one;
  // otherwise its slot stays taken and the object can never be picked up again.
  if (touchPhase == TouchPhase::Canceled) touchPhase = TouchPhase::Ended;
  BaseController::HandleTouch(touchFingerId, touchPosition, touchPhase);
}

void SceneObjectToIncreaseCollider::HandleTouchBegin(int touchFingerId, Vec3 touchPosition) {
  if (GetFirstIndexOfTouchId(-1) < 0) return;
  // The finger that opens the pause menu drags nothing, nor does any while paused.
  if (LevelController && LevelController->PauseHasTheTouch()) return;
  // A finger already holding it (the mouse repeats its press) takes no second slot.
  if (GetFirstIndexOfTouchId(touchFingerId) >= 0) return;
  RaycastHit2D hit = GetRayCastHit2D(touchPosition, engine::Layers::NameToLayer("ObjectCanOverlap"));
  if (!hit || !hit.object || !engine::EqualsIgnoreCase(hit.object->Name(), sceneObject().Name())) return;
  Vec3 w = GetNewOffset(touchPosition);
  // Read before the finger is added, because adding it makes IsSelected true.
  const bool wasFree = !IsSelected();
  // OnObjectSelected may destroy this wrapper; the reference tells whether its members can still
  // be written afterwards.
  engine::Ref<SceneObjectToIncreaseCollider> self = this;
  if (AddTouchIdToArraysIfPossible(touchFingerId, w) && wasFree) {
    // Only the first finger selects: a second one on the same object is not a second selection,
    // and the object hears one release, when the last finger lifts.
    if (ISceneObjectCollider* c = Children()) c->OnObjectSelected();
  }
  if (!self) return;
  _previousPosition = w;
}

void SceneObjectToIncreaseCollider::HandleToucheMoved(int touchFingerId, Vec3 touchPosition) {
  if (!IsSelected()) return;
  if (LevelController && LevelController->IsPause()) return;
  // Other fingers only keep their stored point current, so one that later moves up to slot 0 drags
  // on from where it is, without a jump.
  if (_touchIds[0] != touchFingerId) {
    int slot = GetFirstIndexOfTouchId(touchFingerId);
    if (slot > 0) _offsets[static_cast<size_t>(slot)] = GetNewOffset(touchPosition);
    return;
  }
  engine::Transform& t = transform();
  Vec3 w = GetNewOffset(touchPosition);
  Vec3 p = t.Position();
  // Adds the finger's step since its last move, times 2.4: a step of 0.5 moves the wrapper by 1.2.
  p = {p.x + (w.x - _offsets[0].x) * DragFactor, p.y + (w.y - _offsets[0].y) * DragFactor, 0};
  _offsets[0] = w;
  if (ShouldRotate) {
    // Measured from the last turn, so slow drags add up until they pass 0.25. A drag to the right
    // gives -90 degrees, straight up gives 0.
    Vec3 d = w - _previousPosition;
    if (std::sqrt(d.x * d.x + d.y * d.y) > TurnStep) {
      // Up along the drag, turning about the screen's axis.
      const float degrees = std::atan2(-d.x, d.y) * 180.0f / 3.14159265f;
      t.SetRotation(engine::Quat::Euler(0, 0, degrees));
      _previousPosition = w;
    }
  }
  ISceneObjectCollider* c = Children();
  if (c) {
    // The next move starts from the clamped position, so finger travel beyond a bound is not
    // stored up and reversing moves the object back at once.
    if (p.y > c->BoundMaxReachedY()) p.y = c->BoundMaxReachedY();
    else if (p.y < c->BoundMinReachedY()) p.y = c->BoundMinReachedY();
    if (p.x > c->BoundMaxReachedX()) p.x = c->BoundMaxReachedX();
    else if (p.x < c->BoundMinReachedX()) p.x = c->BoundMinReachedX();
  }
  // NaN fails every comparison in the clamp, so it is stopped here before it reaches the
  // transform.
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  t.SetPosition(p);
}

void SceneObjectToIncreaseCollider::HandleTouchEnded(int touchFingerId, Vec3 /*touchPosition*/) {
  int slot = GetFirstIndexOfTouchId(touchFingerId);
  if (slot < 0) return;
  // Closes the gap so held fingers stay packed at the front: {7, 9} becomes {9, -1} when 7 lifts,
  // and 9 now drags. IsSelected relies on this, as it looks at slot 0 alone.
  for (size_t i = static_cast<size_t>(slot); i + 1 < _touchIds.size(); ++i) {
    _touchIds[i] = _touchIds[i + 1];
    _offsets[i] = _offsets[i + 1];
  }
  _touchIds.back() = -1;
  _offsets.back() = {};
  if (!IsSelected())
    if (ISceneObjectCollider* c = Children()) c->OnObjectUnselected();
}

}  // namespace game
