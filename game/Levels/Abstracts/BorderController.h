#pragma once
// Placed where background tiles leave the view: a tile ("NPC" layer) that touches it is
// moved ahead of the others by the scene's jet level.
#include "game/Levels/Abstracts/LevelWithJetTouch.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

class BorderController : public BasePlayerController {
 public:
  engine::Ref<LevelWithJetTouch> _level49Controller;

  void CustomStart() override;
  void ColliderNPCLayer(engine::Collider2D& other) override;
};

}  // namespace game
