/*
 * Moves its object left by Speed times the frame time until the level found at start finishes;
 * without a level it keeps scrolling.
 */
#include "game/Levels/Level49/Sky49Scroller.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/Levels/BaseLevelController.h"

namespace game {

void Sky49Scroller::Start() { _level = engine::FindObjectOfType<BaseLevelController>(); }

void Sky49Scroller::Update() {
  if (_level && _level->IsFinish()) return;
  engine::Vec3 p = transform().Position();
  p.x -= Speed * engine::Time::DeltaTime();
  transform().SetPosition(p);
}

}  // namespace game
