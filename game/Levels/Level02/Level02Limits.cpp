/*
 * Both handlers switch off the object that reached the limit and count it; a collision without an
 * object is ignored.
 */
#include "game/Levels/Level02/Level02Limits.h"

namespace game {

void LimitEnemyController::CollisionBadLayer(const engine::Collision2D& collision) {
  if (!collision.otherObject) return;
  collision.otherObject->SetActive(false);
  ++_released;
}

void LimitEnemyController::ColliderBadLayer(engine::Collider2D& coll) {
  coll.sceneObject().SetActive(false);
  ++_released;
}

}  // namespace game
