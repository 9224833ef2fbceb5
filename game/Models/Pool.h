#pragma once
// Copies of one template, made up front and handed out again once the mini-game has
// deactivated them: obstacles that come again and again are never created and destroyed
// frame after frame. A copy is free while its object is inactive (counting its parents).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace game {

class Pool : public engine::Behaviour {
 public:
  // `obstacle` is the template's resource path; `count` inactive copies are made at once.
  void Initialization(std::string obstacle, int count);

  // The first free copy in creation order, activated (and moved to `position` when given);
  // when every copy is in use, a new one (`isNew` true): the pool grows as the game needs.
  // Null only when the template cannot be built (logged).
  engine::SceneObject* GetObstacle(bool& isNew, std::optional<engine::Vec3> position = std::nullopt);
  engine::SceneObject* GetObstacle(std::optional<engine::Vec3> position = std::nullopt);
  // Every copy, free and in use, in creation order.
  const std::vector<engine::Ref<engine::SceneObject>>& GetObstacles();

  const std::string& Template() const { return _obstacle; }

 private:
  engine::SceneObject* MakeCopy();
  // A copy a mini-game destroyed instead of deactivating can never be handed out again.
  void ForgetDestroyed();

  std::vector<engine::Ref<engine::SceneObject>> _obstacles;
  std::string _obstacle;
};

}  // namespace game
