#pragma once
// Creating scene objects from templates, and the standard explosion.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace engine {
class SceneObject;
}

namespace game {

class ISceneObjectCollider;
class SceneObjectToIncreaseCollider;

class SceneObjectHelper : public engine::Behaviour {
 public:
  static constexpr const char* ExplosionPath = "Prefabs/explosion";

  // Without a parent: at the world position, no rotation. With one: its child, at the local
  // position. Null (logged) when no template has that path.
  static engine::SceneObject* InstantiateResource(const std::string& resourceName, engine::Vec3 position,
                                                  engine::SceneObject* parent);
  static engine::SceneObject* InstantiateResource(const std::string& resourceName, engine::SceneObject* parent) {
    return InstantiateResource(resourceName, {}, parent);
  }
  static bool LoadExplosionTemplate();
  // Wraps a small object in an enlarged touch target that drags it (SceneObjectToIncreaseCollider).
  static SceneObjectToIncreaseCollider* AddSceneObjectToIncreaseCollider(engine::SceneObject* objectToBeClickable,
                                                                         ISceneObjectCollider* children, float size,
                                                                         int numberTouchIds, bool shouldRotate);
  // The explosion plays at the template's speed, or at `timeScale` when that is about 0.9.
  static engine::SceneObject* Explosion(engine::Vec3 position, float timeScale);
};

}  // namespace game
