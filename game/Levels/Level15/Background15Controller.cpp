#include "game/Levels/Level15/Background15Controller.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace game {

void Background15Controller::Update() {
  // A fixed step per frame, but none while the game stands still (the pause, the end wipe).
  if (engine::Time::DeltaTime() <= 0) return;
  engine::Vec3 p = transform().LocalPosition();
  p.x -= kStep;
  if (WrapWidth > 0 && p.x < WrapBelowX) p.x += WrapWidth;
  transform().SetLocalPosition(p);
}

}  // namespace game
