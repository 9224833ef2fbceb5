#include "game/Controllers/SimplePlayerController.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace game {

void SimplePlayerController::SimpleMoveUpdate(float iterationTimes) {
  // Asked one after the other: the keys may change the steps, so they are read after.
  if (IsMovementLeft()) {
    transform().Translate({-GetNbIteration() * engine::Time::DeltaTime() * iterationTimes, 0, 0});
  } else if (IsMovementRight()) {
    transform().Translate({GetNbIteration() * engine::Time::DeltaTime() * iterationTimes, 0, 0});
  } else {
    NoMoveAdditionalAction();
  }
}

}  // namespace game
