#pragma once
// The simplest tilt-steered actor: slides left or right by its tilt steps every frame.
#include "game/Controllers/AccelerometerController2.h"

namespace game {

class SimplePlayerController : public AccelerometerController2 {
 public:
  void CustomUpdate() override { SimpleMoveUpdate(1); }

  // Moves GetNbIteration() x frame time x iterationTimes world units to the side of the tilt.
  virtual void SimpleMoveUpdate(float iterationTimes);
  // Called on frames without tilt.
  virtual void NoMoveAdditionalAction() {}
};

}  // namespace game
