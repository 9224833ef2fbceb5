/*
 * Hands the star to the shared appear effect and builds the pulse in that effect's callback,
 * unless the star is gone by then.
 */
#include "game/Levels/GoalStar.h"

#include "engine/core/scene_object.h"
#include "game/Helpers/SequenceHelper.h"

namespace game {

void GoalStar::Start() {
  engine::Ref<GoalStar> self = this;
  SequenceHelper::InstantiateWithStyle(&sceneObject(), [self] {
    if (!self) return;
    engine::SceneObject* star = &self->sceneObject();
    engine::Sequence pulse = engine::Tween::Sequence(star);
    // One round takes 0.2 + 0.8 + 0.2 + 0.8 = 2 seconds, so ten take 20 and end at scale 1.2.
    for (int i = 0; i < Pulses; ++i) {
      pulse.AppendInterval(0.2f)
          .Append(engine::Tween::Scale(star, 0.9f, 0.8f))
          .AppendInterval(0.2f)
          .Append(engine::Tween::Scale(star, 1.2f, 0.8f));
    }
    self->Pulse = pulse;
  });
}

}  // namespace game
