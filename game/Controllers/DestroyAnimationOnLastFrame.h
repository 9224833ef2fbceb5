#pragma once
// Removes a one-shot effect (a puff of smoke, a spark) once its animation has played. Nothing in
// the game calls it: the effect's template binds it to the end of the animation.
#include "engine/core/behaviour.h"

namespace engine {
class FlipbookAnimation;
}

namespace game {

class DestroyAnimationOnLastFrame : public engine::Behaviour {
 public:
  void DestroySceneObject();
  // For templates: the object goes when `animation` (on any object) reaches its end.
  void BindTo(engine::FlipbookAnimation& animation);
};

}  // namespace game
