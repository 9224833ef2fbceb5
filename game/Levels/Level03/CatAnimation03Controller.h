#pragma once
// The walk cycle of the cat of "Remain visible", held still while the cat stands.
#include "engine/core/object.h"
#include "game/Controllers/AnimationController.h"

namespace game {

class Cat03Controller;

class CatAnimation03Controller : public AnimationController {
 public:
  void CustomAnimationStart() override;
  bool ShouldStopAnimation() override;

 private:
  engine::Ref<Cat03Controller> _cat;
};

}  // namespace game
