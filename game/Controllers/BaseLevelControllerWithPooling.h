#pragma once
// A mini-game controller with a pool of copies of one template (planes, platforms, poisons):
// the mini-game calls InitializationPooling at set-up and takes copies with GetObstacle;
// deactivating a copy gives it back.
#include <optional>
#include <string>
#include <vector>

#include "game/Levels/BaseLevelController.h"
#include "game/Models/Pool.h"

namespace game {

class BaseLevelControllerWithPooling : public BaseLevelController {
 public:
  using BaseLevelController::BaseLevelController;

  // Resource path of the template, set in the scene.
  std::string Obstacle;
  engine::Ref<Pool> _pool;

  // Puts a pool of `count` copies of `Obstacle` on the controller's own object.
  void InitializationPooling(int count);
  // Null before InitializationPooling, or when the template cannot be built (logged).
  SceneObject* GetObstacle(std::optional<Vec3> position = std::nullopt);
  SceneObject* GetObstacle(bool& isNew, std::optional<Vec3> position = std::nullopt);
  const std::vector<engine::Ref<SceneObject>>& GetObstacles();
};

}  // namespace game
