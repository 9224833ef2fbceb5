/*
 * Moves the rocket's carrier each frame until the level finishes: a constant step to the right
 * plus a climb read from the rocket's angle.
 */
#include "game/Levels/Level39/Player39Container.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Level39/Player39Controller.h"

namespace game {

void Player39Container::Start() { _level = engine::FindObjectOfType<BaseLevelController>(); }

float Player39Container::GetX() const {
  if (!Player39Controller) return 0;
  // An angle of -90 gives 0; the rocket's default limits of -25 and -160 give 6.5 up and 7 down.
  return (Player39Controller->GetCurrentAngle() + 90) / 10;
}

void Player39Container::Update() {
  if (_level && _level->IsFinish()) return;
  const float dt = engine::Time::DeltaTime();
  engine::Vec3 p = transform().Position();
  p.x += _moveSpeed * dt;
  p.y += GetX() * dt;
  transform().SetPosition(p);
}

}  // namespace game
