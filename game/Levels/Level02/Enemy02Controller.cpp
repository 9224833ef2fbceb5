#include "game/Levels/Level02/Enemy02Controller.h"

namespace game {

void Enemy02Controller::CollisionBadLayer(const engine::Collision2D& collision) {
  // Two hazards never meet under the game's collision matrix; were they made to, both go.
  if (collision.otherObject) collision.otherObject->SetActive(false);
  sceneObject().SetActive(false);
}

}  // namespace game
