#pragma once
// A component is a piece of a scene object: a renderer, a collider, a behaviour...
// It is owned by its scene object and destroyed with it.
#include <memory>

#include "engine/core/object.h"

namespace engine {

class SceneObject;
class Transform;
class StateHash;

class Component : public Object {
 public:
  SceneObject& sceneObject() const { return *owner_; }
  Transform& transform() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not being destroyed.
  bool IsActiveAndEnabled() const { return effective_; }

  template <class T>
  T* GetComponent() const;

  // A copy of this component for a cloned scene object, or none when the type cannot be copied.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }

  // Adds what this component holds to the state hash of replays (engine/replay/state_hash.h);
  // state that changes what the game does or shows belongs in it.
  virtual void HashState(StateHash& /*hash*/) const {}

 protected:
  Component() = default;
  // After the component joined its scene object.
  virtual void OnAttach() {}
  // IsActiveAndEnabled() changed.
  virtual void OnEffectiveChanged(bool /*nowActive*/) {}
  // The scene object moved to another parent (or was made a root).
  virtual void OnParentChanged() {}
  // Right before the component is freed.
  virtual void OnDetach() {}
  // The scene object's physics layer changed.
  virtual void OnLayerChanged() {}

 private:
  friend class SceneObject;
  friend class Engine;
  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool effective_ = false;
};

}  // namespace engine
