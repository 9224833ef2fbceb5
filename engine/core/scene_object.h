/*
 * Owns a scene object's components and embeds its transform, and offers typed lookups over the
 * object, its descendants or its ancestors. Lookups use dynamic_cast, so asking for a base class
 * or interface finds derived components too, in the order they were attached. They skip components
 * whose destruction was requested, even while those are still in the list. Returned pointers are
 * borrowed: hold a Ref where the target may be destroyed.
 */
#pragma once
// A named thing in the scene: a transform, a physics layer, a tag, an active flag and a list of
// components. Scene objects are created and destroyed through the engine (engine/core/world.h).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class SceneObject : public Object {
 public:
  explicit SceneObject(std::string name);
  ~SceneObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // Physics layer number (0..31); names are in engine/core/layers.h.
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  // The object's own flag; it can be true while an inactive ancestor keeps ActiveInHierarchy
  // false.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Decided by the topmost ancestor, not by this object's own flag.
  bool SurvivesSceneLoad() const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move; the heap address stays the same once components_ owns it. Attach may
    // run hooks before this returns.
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // For a component built elsewhere. It must not be null, as Attach dereferences it.
  Component* AddExisting(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  // First match in attach order, or null.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->DestroyRequested())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->DestroyRequested())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth-first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // An inactive object cuts off its whole branch, since nothing below it can be active either.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.Children())
      if (T* t = child->sceneObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    // One vector is passed down the recursion, so results come out in depth-first order without
    // merging lists.
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // Nearest up the parent chain, this object included.
  template <class T>
  T* GetComponentInParent() const {
    // Unlike the search through children, this one takes no account of active flags.
    for (const Transform* t = &transform_; t; t = t->Parent())
      if (T* c = t->sceneObject().GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Called by Transform after a re-parent.
  void OnHierarchyChanged();

 private:
  friend class Engine;
  // Component::SetEnabled calls the private RefreshComponent.
  friend class Component;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.Children())
      child->sceneObject().CollectInChildren<T>(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> component);
  void RefreshActive();
  void RefreshComponent(Component& c);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  // Cached result of activeSelf_ combined with the ancestors' state; RefreshActive keeps it
  // current.
  bool activeInHierarchy_ = true;
  bool survivesSceneLoad_ = false;
  // Declared before components_, so it is destroyed after them and component destructors can still
  // reach it.
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Defined here because it needs the complete SceneObject. It relies on the owner that Attach sets,
// so a component's constructor is too early to call it.
template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace engine
