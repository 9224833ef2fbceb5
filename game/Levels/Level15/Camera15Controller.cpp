/*
 * Looks the runner up by name once at the start, then each frame eases the camera's x alone
 * towards it.
 */
#include "game/Levels/Level15/Camera15Controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace game {

void Camera15Controller::Start() {
  _player = engine::Find("player");
  if (!_player) engine::LogWarning("Camera15Controller: no object named 'player' to follow");
}

void Camera15Controller::Update() {
  engine::SceneObject* player = _player.Get();
  if (!player) return;
  const float px = player->transform().Position().x;
  engine::Vec3 p = transform().Position();
  // With a margin of 4, a camera at x 10 waits until the runner passes 6; the target is then right
  // of the camera, so it never moves back.
  if (px <= p.x - _margin) return;
  // A long frame must not carry the camera past its target.
  const float t = std::min(1.0f, 2 * engine::Time::DeltaTime());
  transform().SetPosition({engine::Lerp(p.x, px + _margin, t), p.y, p.z});
}

}  // namespace game
