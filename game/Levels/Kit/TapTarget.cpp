/*
 * Attaches a tap callback to a scene object and finds, from whatever object was picked, the target
 * that should answer.
 */
#include "game/Levels/Kit/TapTarget.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace game {

TapTarget* TapTarget::Add(engine::SceneObject* object, std::function<void(const Tap&)> onTap) {
  if (!object) {
    engine::LogWarning("TapTarget: no object to listen on");
    return nullptr;
  }
  auto* target = object->AddComponent<TapTarget>();
  target->OnTap = std::move(onTap);
  return target;
}

std::unique_ptr<engine::Component> TapTarget::Clone() const {
  auto copy = std::make_unique<TapTarget>();
  copy->OnTap = OnTap;
  return copy;
}

TapTarget* TapTarget::Of(engine::SceneObject* picked) {
  // A disabled target does not end the search: the walk goes on to its parents, so an enabled one
  // higher up can still answer. Past the root the result is null.
  for (engine::SceneObject* o = picked; o;) {
    if (auto* t = o->GetComponent<TapTarget>(); t && t->IsActiveAndEnabled()) return t;
    engine::Transform* parent = o->transform().Parent();
    o = parent ? &parent->sceneObject() : nullptr;
  }
  return nullptr;
}

}  // namespace game
