#include "game/Levels/Level39/LimitWall39.h"

#include "engine/core/log.h"

namespace game {

void LimitWall39::ColliderBadLayer(engine::Collider2D& other) {
  SceneObject& touched = other.sceneObject();
  engine::Transform* parent = touched.transform().Parent();
  if (!parent) {
    // A hazard standing on its own: it is what goes back, not a parent it does not have.
    engine::LogWarning("LimitWall39: '" + touched.Name() + "' has no parent; deactivating it instead");
    touched.SetActive(false);
    return;
  }
  parent->sceneObject().SetActive(false);
}

void LimitWall39::ColliderGoalLayer(engine::Collider2D& other) { other.sceneObject().SetActive(false); }

}  // namespace game
