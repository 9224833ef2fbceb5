/*
 * Puts a pool component on the controller's own object and passes requests for actors on to it.
 * InitializationPooling has to come first: until then a request logs an error and gives null, and
 * the list of actors is empty.
 */
#include "game/Controllers/BaseLevelControllerWithGenericPooling.h"

#include "engine/core/log.h"

namespace game {

namespace {
// Static storage, so GetObstacles can return a reference even without a pool.
const std::vector<engine::Ref<BasePlayerController>> kNoObstacles;
}

void BaseLevelControllerWithGenericPooling::InitializationPooling(int count) {
  _pool = sceneObject().AddComponent<PoolBasePlayer>();
  _pool->Initialization(Obstacle, count);
}

BasePlayerController* BaseLevelControllerWithGenericPooling::GetObstacle(std::optional<Vec3> position) {
  bool isNew = false;
  return GetObstacle(isNew, position);
}

BasePlayerController* BaseLevelControllerWithGenericPooling::GetObstacle(bool& isNew, std::optional<Vec3> position) {
  isNew = false;
  if (!_pool) {
    engine::LogError(LevelKey() + " asks for an obstacle before InitializationPooling");
    return nullptr;
  }
  return _pool->GetObstacle(isNew, position);
}

const std::vector<engine::Ref<BasePlayerController>>& BaseLevelControllerWithGenericPooling::GetObstacles() {
  return _pool ? _pool->GetObstacles() : kNoObstacles;
}

}  // namespace game
