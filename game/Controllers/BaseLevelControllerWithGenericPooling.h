#pragma once
// A mini-game controller with a pool of actors: like BaseLevelControllerWithPooling, but the
// copies come back as their actor (BasePlayerController), ready to be told where to go.
#include <optional>
#include <string>
#include <vector>

#include "game/Levels/BaseLevelController.h"
#include "game/Levels/BasePlayerController.h"
#include "game/Models/PoolGeneric.h"

namespace game {

class BaseLevelControllerWithGenericPooling : public BaseLevelController {
 public:
  using BaseLevelController::BaseLevelController;

  // Resource path of the template actor, set in the scene.
  std::string Obstacle;
  engine::Ref<PoolBasePlayer> _pool;

  void InitializationPooling(int count);
  // Null before InitializationPooling, or when the template cannot be built (logged).
  BasePlayerController* GetObstacle(std::optional<Vec3> position = std::nullopt);
  BasePlayerController* GetObstacle(bool& isNew, std::optional<Vec3> position = std::nullopt);
  const std::vector<engine::Ref<BasePlayerController>>& GetObstacles();
};

}  // namespace game
