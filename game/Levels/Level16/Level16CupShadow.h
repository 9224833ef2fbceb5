#pragma once
// The flat shadow a cup casts on the counter: it follows the cup along the counter and
// shrinks and pales as the cup is lifted or swung away from it.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace game {

class Level16CupShadow : public engine::Behaviour {
 public:
  // Where a resting cup stands (its centre) and where its rim meets the counter.
  static constexpr float RestY = 0.5f;
  static constexpr float CounterY = -0.87f;

  engine::Ref<engine::SceneObject> cup;

  // A shadow for `cup`, kept as a separate object: a cup carries no children but the star.
  static engine::SceneObject* Create(engine::SceneObject* cup);

  void LateUpdate() override;
};

}  // namespace game
