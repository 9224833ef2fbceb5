/*
 * Switches off a ground object that touches it and counts it once, since further contacts with an
 * inactive object return early.
 */
#include "game/Levels/Level03/LimitTopGround03Controller.h"

#include "engine/core/scene_object.h"

namespace game {

void LimitTopGround03Controller::CollisionGroundLayer(const engine::Collision2D& collision) {
  if (!collision.otherObject || !collision.otherObject->ActiveSelf()) return;
  collision.otherObject->SetActive(false);
  ++_recycled;
}

}  // namespace game
