#pragma once
// The behaviour every controller of the game derives from: scene controllers, mini-game
// controllers and actors. It turns the engine's entry points into the game's hooks in a fixed
// order, dispatches touches by phase (the mouse stands in as finger 10 when there are none),
// picks what is under a touch, and carries the tilt steering state and the vibration counters.
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"

namespace game {

using engine::SceneObject;
using engine::TouchPhase;
using engine::Vec3;
using engine::RaycastHit2D;

class BaseController : public engine::Behaviour {
 public:
  static constexpr const char* CutSceneTutorialTransitionName = "CutSceneTutorialTransition";
  static constexpr int MouseFingerId = 10;
  // What the steering keys (A or Q, D) give while held: whole steps and an angle in degrees.
  static constexpr float KeySteps = 6;
  static constexpr float KeyAngle = 21;

  float _previousValueVibration = 0;
  int Direction = 0;  // 0 none, 1 left, 2 right
  float MinimumChanges = 0.1f;
  std::optional<float> MaximumIteration = 12.0f;
  float NbIteration = 0;
  float CurrentAngle = 0;
  int vibration = 0;

  // Engine entry points; concrete controllers override the hooks below instead.
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  virtual void SetupAwake() {}
  virtual void CustomAwake() {}
  virtual void SetupUpdate() {}
  virtual void CustomUpdate() {}
  virtual void CustomStart() {}
  virtual void CustomLateUpdate() {}
  virtual void CustomInitializeStart() {}
  virtual void HandleTouchBeginWithSceneObject(int touchFingerId, Vec3 touchPosition, SceneObject* go);
  virtual void HandleTouchBegin(int /*touchFingerId*/, Vec3 /*touchPosition*/) {}
  virtual void HandleToucheMoved(int /*touchFingerId*/, Vec3 /*touchPosition*/) {}
  virtual void HandleTouchEnded(int /*touchFingerId*/, Vec3 /*touchPosition*/) {}
  virtual void HandleTouchStationary(int /*touchFingerId*/, Vec3 /*touchPosition*/) {}
  virtual void HandleTouchBeginBase(int touchFingerId, Vec3 touchPosition);
  virtual void HandleTouch(int touchFingerId, Vec3 touchPosition, TouchPhase touchPhase);
  virtual void AdditionalActionMovementLeft() {}
  virtual void AdditionalActionMovementRight() {}

  // The frame's touch dispatch (last step of every frame).
  void HandleTouch();

  SceneObject* GetObject(Vec3 touchPosition) const;
  RaycastHit2D GetRayCastHit2D(Vec3 touchPosition) const;
  RaycastHit2D GetRayCastHit2D(Vec3 touchPosition, int layer) const;
  RaycastHit2D GetRayCastHit2DLayer(Vec3 touchPosition) const;

  bool HasGyroscope() const;
  bool ShouldHandleVibration(float valueInScope, float difference);
  void HandleLightVibrationLoop();
  float GetNbIteration() const;
  bool IsMovementLeft();
  bool IsMovementRight();
  SceneObject* InstantiateResource(const std::string& resourceName, Vec3 position) const;
};

}  // namespace game
