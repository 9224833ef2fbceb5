#pragma once
// Carries the track forward: it rides behind the left edge of the view, and each ground block
// it meets (on the "NPC" layer) goes to the right end of the row.
#include "engine/core/object.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

class Level15Controller;

class Limit15Controller : public BasePlayerController {
 public:
  engine::Ref<Level15Controller> _level15Controller;

  void CustomAwake() override;
  void ColliderNPCLayer(engine::Collider2D& coll) override;
};

}  // namespace game
