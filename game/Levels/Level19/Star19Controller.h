#pragma once
// The star that holds the traffic back at the start: no vehicle comes while it is there. A banana
// touching it sends the traffic on its way.
#include "game/Levels/BasePlayerController.h"

namespace game {

class Level19Controller;

class Star19Controller : public BasePlayerController {
 public:
  engine::Ref<Level19Controller> _level19Controller;

  void CustomStart() override;
  void CustomUpdate() override;
  void CollisionBadLayer(const engine::Collision2D& collision) override;

 private:
  bool taken_ = false;
};

}  // namespace game
