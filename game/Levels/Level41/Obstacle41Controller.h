#pragma once
// The bird that patrols between two barrels of "Barrel cannon" and knocks the cannon down.
#include "engine/tween/tween.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

class Obstacle41Controller : public BasePlayerController {
 public:
  static constexpr float kLegTime = 3;

  engine::Sequence _sequence;
  float _from = 0, _to = 0;

  // (x, y) is the midpoint of the two barrels it patrols between.
  void Initialization(float x, float y);
};

}  // namespace game
