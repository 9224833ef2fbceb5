#include "game/Levels/Level33/Camera33Controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void Camera33Controller::SetLatestPlatform(engine::SceneObject* latestPlatform) {
  _lastPlatform = latestPlatform;
  if (_sceneObjectSizeY >= 0.01f || !latestPlatform) return;
  if (auto* sprite = latestPlatform->GetComponentInChildren<engine::SpriteRenderer>(true))
    _sceneObjectSizeY = sprite->WorldBounds().Size().y;
}

void Camera33Controller::SetBottomBorder(engine::SceneObject* bottomBorder) {
  _bottomBorder = bottomBorder;
  if (bottomBorder) _differenceY = transform().Position().y - bottomBorder->transform().Position().y;
}

float Camera33Controller::TargetY() const {
  const engine::SceneObject* p = _lastPlatform.Get();
  return p ? p->transform().Position().y + _differenceY - _sceneObjectSizeY : transform().Position().y;
}

void Camera33Controller::Update() {
  // Nothing to follow before the screen is laid out (the height above the bottom is unknown),
  // nor a platform gone back to the pool.
  engine::SceneObject* p = _lastPlatform.Get();
  if (!p || !_bottomBorder || !p->ActiveInHierarchy()) return;
  const engine::Vec3 at = transform().Position();
  const float t = std::min(1.0f, kLerp * engine::Time::DeltaTime());
  transform().SetPosition({at.x, engine::Lerp(at.y, TargetY(), t), at.z});
}

}  // namespace game
