/*
 * Works out which objects and components are in effect and tells the engine when that changes. A
 * change to an active flag, parent or component ends in RefreshComponent, which compares the new
 * state with the stored one so that the engine hears of transitions only. Parents are updated
 * before children, because a child reads its parent's stored result.
 */
#include "engine/core/scene_object.h"

#include "engine/core/engine.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
  // Numbers outside 0 to 31 are ignored and the old layer stays.
  if (layer < 0 || layer >= 32 || layer == layer_) return;
  layer_ = layer;
  for (auto& c : components_) c->OnLayerChanged();
}

bool SceneObject::SurvivesSceneLoad() const {
  // Only the root's flag counts; one set on a child has no effect while it has a parent.
  const Transform* t = &transform_;
  while (t->Parent()) t = t->Parent();
  return t->sceneObject().survivesSceneLoad_;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void SceneObject::OnHierarchyChanged() {
  for (auto& c : components_) c->OnParentChanged();
  RefreshActive();
}

void SceneObject::RefreshActive() {
  Transform* parent = transform_.Parent();
  bool nowActive = activeSelf_ && (!parent || parent->sceneObject().activeInHierarchy_) && !DestroyRequested();
  bool changed = nowActive != activeInHierarchy_;
  activeInHierarchy_ = nowActive;
  // Indexed rather than iterated, since a hook that adds a component may reallocate the vector.
  for (size_t i = 0; i < components_.size(); ++i) RefreshComponent(*components_[i]);
  if (changed) {
    // Copy: a hook may re-parent while we walk.
    auto children = transform_.Children();
    for (Transform* c : children) c->sceneObject().RefreshActive();
  }
}

void SceneObject::RefreshComponent(Component& c) {
  bool effective = c.enabled_ && activeInHierarchy_ && !c.DestroyRequested() && !DestroyRequested();
  if (Engine* e = Engine::Current()) {
    if (effective != c.effective_) {
      c.effective_ = effective;
      e->EffectiveChanged(c, effective);
    } else if (auto* b = dynamic_cast<Behaviour*>(&c); b && activeInHierarchy_ && !b->awoken_) {
      // Object became active while the behaviour stays disabled: it still wakes up.
      e->EffectiveChanged(c, effective);
    }
  } else {
    // With no engine running, just record the state; no hooks are due.
    c.effective_ = effective;
  }
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // The owner must be set before OnAttach, and the engine must know the component before
  // RefreshComponent can report it effective.
  c.owner_ = this;
  components_.push_back(std::move(component));
  c.OnAttach();
  if (Engine* e = Engine::Current()) e->ComponentAttached(c);
  RefreshComponent(c);
}

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_) owner_->RefreshComponent(*this);
}

}  // namespace engine
