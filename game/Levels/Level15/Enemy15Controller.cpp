/*
 * Adds MoveSpeed times the frame time to the world x, so the pace does not depend on the frame
 * rate.
 */
#include "game/Levels/Level15/Enemy15Controller.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace game {

void Enemy15Controller::Update() {
  engine::Vec3 p = transform().Position();
  transform().SetPosition({p.x + MoveSpeed * engine::Time::DeltaTime(), p.y, p.z});
}

}  // namespace game
