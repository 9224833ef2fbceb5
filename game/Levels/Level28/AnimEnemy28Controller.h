#pragma once
// A dog's walk: quicker steps the faster it goes, none while it stands.
#include "game/Controllers/AnimationController.h"

namespace game {

class Enemy28Controller;

class AnimEnemy28Controller : public AnimationController {
 public:
  engine::Ref<Enemy28Controller> _enemy28Controller;

  void CustomAnimationStart() override;
  bool ShouldStopAnimation() override;
  void CustomAnimationUpdate() override;

  // Seconds a frame shows at a walking speed.
  static float FrameSecondsFor(float moveSpeed);
};

}  // namespace game
