/*
 * Hands out copies of one scene-object template and takes them back implicitly, by noticing that
 * they have become inactive. _obstacles holds the copies in creation order; a request first drops
 * destroyed ones, then reuses the first inactive one, and builds another through MakeCopy only
 * when none is free. Initialization must run first, since it sets the template that MakeCopy
 * instantiates.
 */
#include "game/Models/Pool.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace game {

using engine::SceneObject;

void Pool::Initialization(std::string obstacle, int count) {
  _obstacle = std::move(obstacle);
  _obstacles.clear();
  if (count < 0) {
    engine::LogWarning("pool of '" + _obstacle + "' asked for " + std::to_string(count) + " copies; making none");
    count = 0;
  }
  for (int i = 0; i < count; ++i) {
    SceneObject* copy = MakeCopy();
    if (!copy) break;  // an unknown template is logged once, not once per copy
    copy->SetActive(false);
  }
}

SceneObject* Pool::MakeCopy() {
  SceneObject* copy = engine::Engine::Get().Instantiate(_obstacle);
  if (!copy) {
    engine::LogError("pool cannot build its template '" + _obstacle + "'");
    return nullptr;
  }
  _obstacles.emplace_back(copy);
  return copy;
}

void Pool::ForgetDestroyed() {
  // The second test catches a copy whose ref still resolves although its destruction has been
  // requested.
  std::erase_if(_obstacles, [](const engine::Ref<SceneObject>& o) { return !o || o->DestroyRequested(); });
}

SceneObject* Pool::GetObstacle(bool& isNew, std::optional<engine::Vec3> position) {
  isNew = false;
  ForgetDestroyed();
  for (const engine::Ref<SceneObject>& ref : _obstacles) {
    // No null check is needed, because ForgetDestroyed has just removed the empty refs.
    SceneObject* copy = ref.Get();
    if (copy->ActiveInHierarchy()) continue;
    copy->SetActive(true);
    if (position) copy->transform().SetPosition(*position);
    return copy;
  }
  SceneObject* copy = MakeCopy();
  if (!copy) return nullptr;
  copy->SetActive(true);
  if (position) copy->transform().SetPosition(*position);
  isNew = true;
  return copy;
}

SceneObject* Pool::GetObstacle(std::optional<engine::Vec3> position) {
  bool isNew = false;
  return GetObstacle(isNew, position);
}

const std::vector<engine::Ref<SceneObject>>& Pool::GetObstacles() {
  ForgetDestroyed();
  return _obstacles;
}

}  // namespace game
