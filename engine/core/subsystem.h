#pragma once
// A service that takes part in the frame (physics, tweens, routines, audio, rendering...).
// Subsystems are called in the order they were added, at the points named below.

namespace engine {

class SceneObject;

class Subsystem {
 public:
  virtual ~Subsystem() = default;
  // After the frame's time has advanced, before any behaviour hook.
  virtual void BeginFrame() {}
  // One fixed step of game time (after the behaviours' FixedUpdate).
  virtual void FixedStep(float /*fixedDeltaTime*/) {}
  // After every behaviour's Update.
  virtual void AfterUpdate() {}
  // After every behaviour's LateUpdate.
  virtual void AfterLateUpdate() {}
  // The current scene's objects have been destroyed; the next scene is about to be built.
  virtual void SceneUnloaded() {}
  // The next scene has been built and its objects have awoken.
  virtual void SceneLoaded() {}
  // A scene object is about to be freed (its components have been detached).
  virtual void ObjectDestroyed(SceneObject& /*object*/) {}
};

}  // namespace engine
