/*
 * Takes the cat from PlayerController, or else from its own object, and holds the walk cycle when
 * neither gives one.
 */
#include "game/Levels/Level03/CatAnimation03Controller.h"

#include "engine/core/scene_object.h"
#include "game/Levels/Level03/Cat03Controller.h"

namespace game {

void CatAnimation03Controller::CustomAnimationStart() {
  _cat = dynamic_cast<Cat03Controller*>(PlayerController.Get());
  if (!_cat) _cat = GetComponent<Cat03Controller>();
}

bool CatAnimation03Controller::ShouldStopAnimation() { return !_cat || _cat->ShouldNotMoveAnimation; }

}  // namespace game
