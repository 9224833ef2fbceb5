/*
 * Passes each background tile that touches the border to the jet level; in any other level the
 * cast gives null and contacts do nothing.
 */
#include "game/Levels/Abstracts/BorderController.h"

#include "engine/physics/collider2d.h"

namespace game {

void BorderController::CustomStart() { _level49Controller = dynamic_cast<LevelWithJetTouch*>(LevelController.Get()); }

void BorderController::ColliderNPCLayer(engine::Collider2D& other) {
  if (_level49Controller) _level49Controller->MoveBackground(&other.sceneObject());
}

}  // namespace game
