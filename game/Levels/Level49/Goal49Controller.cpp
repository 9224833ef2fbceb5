/*
 * Flies a star left until its level is finished; at a limit it requests another star and destroys
 * itself.
 */
#include "game/Levels/Level49/Goal49Controller.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/Levels/Level49/Level49Controller.h"

namespace game {

void Goal49Controller::CustomStart() { _level49Controller = dynamic_cast<Level49Controller*>(LevelController.Get()); }

void Goal49Controller::CustomUpdate() {
  if (_level49Controller && _level49Controller->IsFinish()) return;
  Vec3 p = transform().Position();
  p.x -= moveSpeed * engine::Time::DeltaTime();
  transform().SetPosition(p);
}

void Goal49Controller::ColliderLimitationLayer(engine::Collider2D& /*other*/) {
  // The level's _currentPos is left alone, so the replacement flies at the same height.
  if (_level49Controller) _level49Controller->SetCanCreateGoal(true);
  engine::Destroy(&sceneObject());
}

}  // namespace game
