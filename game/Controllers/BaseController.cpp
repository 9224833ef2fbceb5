/*
 * Drives a controller's frame and routes its input, and offers picking, vibration and steering
 * helpers to subclasses. Each update clears the step count, runs the setup and custom hooks, then
 * dispatches touches, so touch hooks see the state those updates left. Touches and the mouse end
 * in the same phase switch. Picking converts the screen point through the main camera before it
 * queries physics.
 */
#include "game/Controllers/BaseController.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "game/Helpers/SceneObjectHelper.h"
#include "game/Models/SoundManager.h"

namespace game {

void BaseController::Awake() {
  SetupAwake();
  CustomAwake();
}

void BaseController::Start() {
  CustomStart();
  CustomInitializeStart();
}

void BaseController::Update() {
  // Cleared first so that steps from the last frame do not carry over into this one's steering.
  NbIteration = 0;
  SetupUpdate();
  CustomUpdate();
  HandleTouch();
}

void BaseController::LateUpdate() { CustomLateUpdate(); }

void BaseController::HandleTouchBeginWithSceneObject(int touchFingerId, Vec3 touchPosition, SceneObject*) {
  HandleTouchBegin(touchFingerId, touchPosition);
}

void BaseController::HandleTouchBeginBase(int touchFingerId, Vec3 touchPosition) {
  HandleTouchBegin(touchFingerId, touchPosition);
}

void BaseController::HandleTouch(int touchFingerId, Vec3 touchPosition, TouchPhase touchPhase) {
  switch (touchPhase) {
    case TouchPhase::Began: HandleTouchBeginBase(touchFingerId, touchPosition); break;
    case TouchPhase::Moved: HandleToucheMoved(touchFingerId, touchPosition); break;
    case TouchPhase::Stationary: HandleTouchStationary(touchFingerId, touchPosition); break;
    case TouchPhase::Ended: HandleTouchEnded(touchFingerId, touchPosition); break;
    // Other phases, such as a cancelled touch, call no hook, so a Began is not always followed by
    // an Ended.
    default: break;
  }
}

void BaseController::HandleTouch() {
  using engine::Input;
  // Copy: a hook may load a scene or create objects while we walk the list.
  auto touches = Input::Touches();
  // A hook may destroy this controller. The reference then reads null, and it is tested before
  // members are used again.
  engine::Ref<BaseController> self = this;
  for (const engine::Touch& t : touches) {
    if (!self || DestroyRequested()) return;
    HandleTouch(t.fingerId, {t.position.x, t.position.y, 0}, t.phase);
  }
  // The mouse counts only when there are no touches.
  if (!touches.empty()) return;
  Vec3 mouse{Input::MousePosition().x, Input::MousePosition().y, 0};
  if (Input::GetMouseButtonDown(0)) HandleTouch(MouseFingerId, mouse, TouchPhase::Began);
  if (!self) return;
  // A held button sends Stationary and then Moved each frame, even if the mouse stayed still.
  if (Input::GetMouseButton(0)) {
    HandleTouch(MouseFingerId, mouse, TouchPhase::Stationary);
    if (!self) return;
    HandleTouch(MouseFingerId, mouse, TouchPhase::Moved);
    if (!self) return;
  }
  if (Input::GetMouseButtonUp(0)) HandleTouch(MouseFingerId, mouse, TouchPhase::Ended);
}

namespace {
engine::Vec3 TouchWorld(Vec3 touchPosition) {
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) {
    engine::LogWarning("picking needs a main camera");
    return {};
  }
  return cam->ScreenToWorldPoint(touchPosition);
}
}  // namespace

SceneObject* BaseController::GetObject(Vec3 touchPosition) const {
  RaycastHit2D hit = GetRayCastHit2D(touchPosition);
  return hit ? hit.object : nullptr;
}

RaycastHit2D BaseController::GetRayCastHit2D(Vec3 touchPosition) const {
  // Without this check TouchWorld would return the origin, and whatever lies there would count as
  // touched.
  if (!engine::Camera::Main()) return {};
  Vec3 p = TouchWorld(touchPosition);
  return engine::Physics2D::Raycast(p.xy(), {0, 0}, 1, engine::Physics2D::AllLayers);
}

RaycastHit2D BaseController::GetRayCastHit2D(Vec3 touchPosition, int layer) const {
  // The layer becomes a bit in a 32-bit mask, so only 0 to 31 can be shifted validly.
  if (!engine::Camera::Main() || layer < 0 || layer >= 32) return {};
  Vec3 p = TouchWorld(touchPosition);
  auto hits = engine::Physics2D::RaycastAll(p.xy(), {0, 0}, 1, 1u << layer);
  RaycastHit2D best;
  float bestDistance = 0;
  for (auto& h : hits) {
    if (!h.object) continue;
    float d = engine::Vec2::Distance(p.xy(), h.object->transform().Position().xy());
    // Among overlapping objects the one whose position is nearest the touch wins, and a tie keeps
    // the earlier hit. With distances 0.5 and 0.2, the second replaces the first.
    if (!best || d < bestDistance) {
      best = h;
      bestDistance = d;
    }
  }
  return best;
}

RaycastHit2D BaseController::GetRayCastHit2DLayer(Vec3 touchPosition) const {
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) return {};
  Vec3 p = TouchWorld(touchPosition);
  // Starts at the camera's depth and looks along +z, so the ray does not begin at the touched
  // point's own z.
  Vec3 origin{p.x, p.y, cam->transform().Position().z};
  return engine::Physics2D::GetRayIntersection(origin, {0, 0, 1});
}

bool BaseController::HasGyroscope() const {
  if (SoundManager* sm = SoundManager::Instance.Get()) return sm->HasGyroscope;
  return engine::Input::Sensors().Reading().hasGyroscope;
}

bool BaseController::ShouldHandleVibration(float valueInScope, float difference) {
  // The stored value moves only when the threshold is passed, so slow changes add up. From 1 with
  // a difference of 0.5, 1.4 returns false, then 1.6 returns true and becomes the new reference.
  if (std::abs(valueInScope - _previousValueVibration) > difference) {
    _previousValueVibration = valueInScope;
    return true;
  }
  return false;
}

void BaseController::HandleLightVibrationLoop() {
  int before = vibration++;
  // The old count is 7 on the eighth call, so one call in eight vibrates and the count restarts.
  if (before % 8 == 7) {
    vibration = 0;
    SoundManager::VibrateLightImpactForLoop();
  }
}

float BaseController::GetNbIteration() const {
  // Caps only the returned value; NbIteration stays as it was. A maximum of 5 turns 7 into 5.
  if (MaximumIteration && NbIteration > *MaximumIteration) return *MaximumIteration;
  return NbIteration;
}

bool BaseController::IsMovementLeft() {
  using engine::Input;
  // Keys come before Direction and replace the step count and angle, with a negative angle for
  // left.
  if (Input::GetKey(engine::Keys::A) || Input::GetKey(engine::Keys::Q)) {
    NbIteration = KeySteps;
    CurrentAngle = -KeyAngle;
    AdditionalActionMovementLeft();
    return true;
  }
  // Direction uses 1 for left and 2 for right, unlike the DirectionMovement enum, where they are 0
  // and 1.
  if (Direction == 1) {
    AdditionalActionMovementLeft();
    return true;
  }
  return false;
}

bool BaseController::IsMovementRight() {
  using engine::Input;
  if (Input::GetKey(engine::Keys::D)) {
    NbIteration = KeySteps;
    CurrentAngle = KeyAngle;
    AdditionalActionMovementRight();
    return true;
  }
  // Here the step count and angle stay as they were set earlier; only the key branch replaces
  // them.
  if (Direction == 2) {
    AdditionalActionMovementRight();
    return true;
  }
  return false;
}

SceneObject* BaseController::InstantiateResource(const std::string& resourceName, Vec3 position) const {
  return SceneObjectHelper::InstantiateResource(resourceName, position, nullptr);
}

}  // namespace game
