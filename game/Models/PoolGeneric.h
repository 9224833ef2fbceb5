#pragma once
// The pool of actors: like Pool, but it keeps and hands out the template's actor of type T
// (the behaviour on the copy's object), so a mini-game reaches its actor without a lookup.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace game {

class BasePlayerController;

template <class T>
class PoolGeneric : public engine::Behaviour {
 public:
  // `obstacle` is the template's resource path; its object must carry a T.
  void Initialization(std::string obstacle, int count) {
    _obstacle = std::move(obstacle);
    _obstacles.clear();
    if (count < 0) {
      engine::LogWarning("pool of '" + _obstacle + "' asked for " + std::to_string(count) + " copies; making none");
      count = 0;
    }
    for (int i = 0; i < count; ++i) {
      T* copy = MakeCopy();
      if (!copy) break;  // logged once, not once per copy
      copy->sceneObject().SetActive(false);
    }
  }

  // The first free copy in creation order (its object inactive), activated and moved to
  // `position` when given; a new one when all are in use (`isNew` true). Null only when the
  // template cannot be built or carries no T (logged).
  T* GetObstacle(bool& isNew, std::optional<engine::Vec3> position = std::nullopt) {
    isNew = false;
    ForgetDestroyed();
    for (const engine::Ref<T>& ref : _obstacles) {
      T* copy = ref.Get();
      if (copy->sceneObject().ActiveInHierarchy()) continue;
      Hand(copy, position);
      return copy;
    }
    T* copy = MakeCopy();
    if (!copy) return nullptr;
    Hand(copy, position);
    isNew = true;
    return copy;
  }
  T* GetObstacle(std::optional<engine::Vec3> position = std::nullopt) {
    bool isNew = false;
    return GetObstacle(isNew, position);
  }
  const std::vector<engine::Ref<T>>& GetObstacles() {
    ForgetDestroyed();
    return _obstacles;
  }
  const std::string& Template() const { return _obstacle; }

 private:
  static void Hand(T* copy, std::optional<engine::Vec3> position) {
    copy->sceneObject().SetActive(true);
    if (position) copy->sceneObject().transform().SetPosition(*position);
  }
  T* MakeCopy() {
    engine::SceneObject* object = engine::Engine::Get().Instantiate(_obstacle);
    if (!object) {
      engine::LogError("pool cannot build its template '" + _obstacle + "'");
      return nullptr;
    }
    T* actor = object->GetComponent<T>();
    if (!actor) {
      engine::LogError("pool template '" + _obstacle + "' has no actor of the pooled type");
      engine::Engine::Get().Destroy(object);
      return nullptr;
    }
    _obstacles.emplace_back(actor);
    return actor;
  }
  // A copy destroyed by the mini-game (or its actor removed) is never handed out again.
  void ForgetDestroyed() {
    std::erase_if(_obstacles, [](const engine::Ref<T>& a) {
      return !a || a->DestroyRequested() || a->sceneObject().DestroyRequested();
    });
  }

  std::vector<engine::Ref<T>> _obstacles;
  std::string _obstacle;
};

using PoolBasePlayer = PoolGeneric<BasePlayerController>;

}  // namespace game
