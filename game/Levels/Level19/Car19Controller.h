#pragma once
// A vehicle of "Avoid cars, get the star": drives along its own up axis and leaves at the road's
// end. A car that runs into a banana loses the game and spins out; the star wins it.
#include "engine/routine/routine.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

class Car19Controller : public BasePlayerController {
 public:
  // The spin-out turns this fast (15 degrees a frame at 60 frames a second).
  static constexpr float kSpinDegreesPerSecond = 900;

  bool IsStar = false;
  bool isHit = false;
  // Seconds of spin left after a hit.
  float _spinLeft = 0;

  void CustomAwake() override;
  void CustomUpdate() override;
  void CollisionBadLayer(const engine::Collision2D& collision) override;
  void CollisionLimitationLayer(const engine::Collision2D& collision) override;
  engine::Routine HitBanana();
};

}  // namespace game
