/*
 * Keeps a pool component on the controller's own object and hands out its scene objects. The pool
 * exists only after InitializationPooling, which reads the template path in Obstacle, so that path
 * must be set before the call.
 */
#include "game/Controllers/BaseLevelControllerWithPooling.h"

#include "engine/core/log.h"

namespace game {

namespace {
const std::vector<engine::Ref<SceneObject>> kNoObstacles;

void LogNoPool(const std::string& level) {
  engine::LogError(level + " asks for an obstacle before InitializationPooling");
}
}  // namespace

void BaseLevelControllerWithPooling::InitializationPooling(int count) {
  _pool = sceneObject().AddComponent<Pool>();
  _pool->Initialization(Obstacle, count);
}

SceneObject* BaseLevelControllerWithPooling::GetObstacle(std::optional<Vec3> position) {
  bool isNew = false;
  return GetObstacle(isNew, position);
}

SceneObject* BaseLevelControllerWithPooling::GetObstacle(bool& isNew, std::optional<Vec3> position) {
  // Set ahead of the pool check, so a caller that gets null does not read a stale flag.
  isNew = false;
  if (!_pool) {
    LogNoPool(LevelKey());
    return nullptr;
  }
  return _pool->GetObstacle(isNew, position);
}

const std::vector<engine::Ref<SceneObject>>& BaseLevelControllerWithPooling::GetObstacles() {
  return _pool ? _pool->GetObstacles() : kNoObstacles;
}

}  // namespace game
