/*
 * Moves cameras smoothly towards a goal. The player cameras jump to Placement once at the start,
 * then ease towards Target in each update; the last camera eases towards a stored point instead.
 * Both go through FollowTowards, which keeps z.
 */
#include "game/Levels/Abstracts/FollowingCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace game {

using engine::Vec3;

float FollowFraction(float lerpValue, float deltaTime) {
  float f = lerpValue * deltaTime;
  if (!std::isfinite(f)) return 0;
  // At most the whole way, so a long frame cannot overshoot: a value of 5 gives 0.08 over 0.016 s,
  // but 1 rather than 1.5 over 0.3 s.
  return std::clamp(f, 0.0f, 1.0f);
}

void FollowTowards(engine::SceneObject& camera, float x, float y, float lerpValue) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;  // a lost target leaves the camera put
  float t = FollowFraction(lerpValue, engine::Time::DeltaTime());
  Vec3 p = camera.transform().Position();
  camera.transform().SetPosition({p.x + (x - p.x) * t, p.y + (y - p.y) * t, p.z});
}

void PlayerFollowingCamera::Start() {
  _player = engine::Engine::Get().Find(PlayerName);
  if (!_player) {
    // The scene is missing its player: the camera stays where the scene put it.
    engine::LogError("following camera on '" + sceneObject().Name() + "' finds no object named \"player\"");
    return;
  }
  Vec3 camera = transform().Position();
  Vec3 placed = Placement(camera, _player->transform().Position());
  // No easing here, so the first frame does not show the camera sliding in from its scene
  // position.
  transform().SetPosition({placed.x, placed.y, camera.z});
}

void PlayerFollowingCamera::Update() {
  if (!_player) return;
  Vec3 target = Target(transform().Position(), _player->transform().Position());
  FollowTowards(sceneObject(), target.x, target.y, Lerp());
}

Vec3 CameraXController::Placement(Vec3 camera, Vec3 player) const {
  return {player.x + Margin, LeaveYPosition ? camera.y : player.y, camera.z};
}
// Returning the camera's own y makes the vertical step zero; LeaveYPosition matters only for the
// first placement.
Vec3 CameraXController::Target(Vec3 camera, Vec3 player) const { return {player.x + Margin, camera.y, camera.z}; }

Vec3 CameraYController::Placement(Vec3 camera, Vec3 player) const {
  return {LeaveXPosition ? camera.x : player.x, player.y + Margin, camera.z};
}
Vec3 CameraYController::Target(Vec3 camera, Vec3 player) const { return {camera.x, player.y + Margin, camera.z}; }

Vec3 CameraXYController::Placement(Vec3 camera, Vec3 player) const {
  return {player.x, player.y + static_cast<float>(Margin), camera.z};
}
Vec3 CameraXYController::Target(Vec3 camera, Vec3 player) const {
  return {player.x, player.y + static_cast<float>(Margin), camera.z};
}

void CameraXYController2::Start() {
  // With the goal at its own position the camera rests until UpdatePositionX or UpdatePositionY is
  // called.
  Vec3 p = transform().Position();
  _positionX = p.x;
  _positionY = p.y;
}

void CameraXYController2::Update() { FollowTowards(sceneObject(), _positionX, _positionY, LerpValue); }

}  // namespace game
