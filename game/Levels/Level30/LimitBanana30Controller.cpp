/*
 * Switches off whatever object the strip collides with, rather than destroying it.
 */
#include "game/Levels/Level30/LimitBanana30Controller.h"

namespace game {

void LimitBanana30Controller::CollisionObjectLayer(const engine::Collision2D& collision) {
  if (collision.otherObject) collision.otherObject->SetActive(false);
}

}  // namespace game
