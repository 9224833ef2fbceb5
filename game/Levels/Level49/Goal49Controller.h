#pragma once
// A star of "Hold the screen to rise up": it flies left at its moveSpeed; one that gets past
// the jet ends beyond the left edge and asks the level for the same star again.
#include "game/Levels/BasePlayerController.h"

namespace game {

class Level49Controller;

class Goal49Controller : public BasePlayerController {
 public:
  engine::Ref<Level49Controller> _level49Controller;

  void CustomStart() override;
  void CustomUpdate() override;
  void ColliderLimitationLayer(engine::Collider2D& other) override;
};

}  // namespace game
