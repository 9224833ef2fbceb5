/*
 * Places the camera on the player at the start, then eases it after the player each frame; without
 * a player it stays put.
 */
#include "game/Levels/Level39/Camera39Controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace game {

namespace {
engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);  // a long frame lands on the target, never beyond it
  return a + (b - a) * t;
}
}  // namespace

void Camera39Controller::Start() {
  _player = engine::Find(PlayerName);
  if (!_player) {
    engine::LogWarning("Camera39Controller: no object named 'player' to follow");
    return;
  }
  const engine::Vec3 c = transform().Position();
  const engine::Vec3 p = _player->transform().Position();
  _positionY = LeaveYPosition ? c.y : p.y;
  transform().SetPosition({p.x + MarginX, _positionY, c.z});
}

void Camera39Controller::Update() {
  if (!_player) return;
  const float dt = engine::Time::DeltaTime();
  const engine::Vec3 p = _player->transform().Position();
  engine::Vec3 c = transform().Position();
  // Two pulls compete for y: this one towards the player at rate LerpValue, the next towards
  // MarginY below at rate 1. With both values 6 and a level flight, the camera settles about 6/7
  // of a unit below.
  c = Lerp(c, {p.x + MarginX, p.y, c.z}, static_cast<float>(LerpValue) * dt);
  c = Lerp(c, {c.x, p.y - MarginY, c.z}, dt);
  transform().SetPosition(c);
}

}  // namespace game
