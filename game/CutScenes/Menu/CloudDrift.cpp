/*
 * Moves its object steadily left and returns it to the right-hand limit; copies keep speed and
 * limits.
 */
#include "game/CutScenes/Menu/CloudDrift.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace game {

void CloudDrift::Update() {
  engine::Vec3 p = transform().Position();
  p.x -= speed * engine::Time::DeltaTime();
  // At the defaults the 24 units from 12 to -12 take 96 seconds.
  if (p.x < wrapLeft) p.x = wrapRight;
  transform().SetPosition(p);
}

std::unique_ptr<engine::Component> CloudDrift::Clone() const {
  auto c = std::make_unique<CloudDrift>();
  c->speed = speed;
  c->wrapLeft = wrapLeft;
  c->wrapRight = wrapRight;
  return c;
}

}  // namespace game
