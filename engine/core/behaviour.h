#pragma once
// Game logic attached to a scene object. The engine calls the hooks below in a fixed frame
// order (see docs/ARCHITECTURE.md); among behaviours the order is their creation order.
#include "engine/core/component.h"

namespace engine {

class Collider2D;
struct Collision2D;

class Behaviour : public Component {
 public:
  bool HasAwoken() const { return awoken_; }
  bool HasStarted() const { return started_; }

  // When the behaviour is created (deferred to the end of a scene or template build, and to the
  // first activation when the object starts inactive).
  virtual void Awake() {}
  // Before the behaviour's first Update.
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  // Once per physics step, before the step.
  virtual void FixedUpdate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  // Contact reports, delivered after the physics step, never inside it.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

 private:
  friend class Engine;
  friend class SceneObject;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;
};

}  // namespace engine
