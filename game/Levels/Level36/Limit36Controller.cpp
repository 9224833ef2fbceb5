#include "game/Levels/Level36/Limit36Controller.h"

#include "game/Helpers/LoggerHelper.h"

namespace game {

void Limit36Controller::CollisionBadLayer(const engine::Collision2D& collision) {
  if (!collision.otherObject) return;
  LoggerHelper::Log("Collision with " + collision.otherObject->Name() + "from " + sceneObject().Name());
  // Deactivated, it goes back to the pool.
  collision.otherObject->SetActive(false);
}

}  // namespace game
