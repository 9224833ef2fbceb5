#pragma once
// A dog's trot: its legs move only while it does.
#include "game/Controllers/AnimationController.h"

namespace game {

class Zombie43Controller;

class ZombieAnim43Controller : public AnimationController {
 public:
  engine::Ref<Zombie43Controller> _zombie;
  float _minSpeed = 0.04f;

  void CustomAnimationStart() override;
  bool ShouldStopAnimation() override;
};

}  // namespace game
