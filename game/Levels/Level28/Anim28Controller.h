#pragma once
// The cat's walk: the frames advance only while it walks.
#include "game/Controllers/AnimationController.h"

namespace game {

class Player28Controller;

class Anim28Controller : public AnimationController {
 public:
  engine::Ref<Player28Controller> _player28Controller;

  void CustomAnimationStart() override;
  bool ShouldStopAnimation() override;
};

}  // namespace game
