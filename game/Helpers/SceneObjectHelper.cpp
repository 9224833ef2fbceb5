/*
 * Builds scene objects from engine templates by path, returning null when instantiation fails, and
 * passes requests for enlarged touch targets straight on to SceneObjectToIncreaseCollider.
 */
#include "game/Helpers/SceneObjectHelper.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/flipbook.h"
#include "game/Levels/SceneObjectToIncreaseCollider.h"

namespace game {

engine::SceneObject* SceneObjectHelper::InstantiateResource(const std::string& resourceName, engine::Vec3 position,
                                                            engine::SceneObject* parent) {
  engine::Engine& e = engine::Engine::Get();
  if (!parent) return e.Instantiate(resourceName, position, {}, nullptr);
  engine::SceneObject* o = e.Instantiate(resourceName);
  if (!o) return nullptr;
  o->transform().SetParent(&parent->transform(), true);
  // Must follow SetParent, so that `position` is taken in the parent's space rather than the
  // world's.
  o->transform().SetLocalPosition(position);
  return o;
}

SceneObjectToIncreaseCollider* SceneObjectHelper::AddSceneObjectToIncreaseCollider(
    engine::SceneObject* objectToBeClickable, ISceneObjectCollider* children, float size, int numberTouchIds,
    bool shouldRotate) {
  return SceneObjectToIncreaseCollider::Add(objectToBeClickable, children, size, numberTouchIds, shouldRotate);
}

bool SceneObjectHelper::LoadExplosionTemplate() { return engine::Engine::Get().HasTemplate(ExplosionPath); }

engine::SceneObject* SceneObjectHelper::Explosion(engine::Vec3 position, float timeScale) {
  engine::Engine& e = engine::Engine::Get();
  engine::SceneObject* o = e.Instantiate(ExplosionPath, {0, 0, 0});
  if (!o) return nullptr;
  if (auto* anim = o->GetComponentInChildren<engine::FlipbookAnimation>(true)) {
    // Only a scale near 0.9 is applied: 0.85 is 0.05 away and sets the speed, while 1 or 0.5
    // leaves the template's own.
    if (std::abs(timeScale - 0.9f) < 0.1f) anim->speed = timeScale;
  }
  // The move from the origin comes before SetActive, so whatever activation starts finds the
  // object in its final place.
  o->transform().SetPosition(position);
  o->SetActive(true);
  return o;
}

}  // namespace game
