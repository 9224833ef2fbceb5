#pragma once
// A collectible star that appears with the game's fade and pop, then pulses.
#include "engine/core/behaviour.h"
#include "engine/tween/tween.h"

namespace game {

class GoalStar : public engine::Behaviour {
 public:
  static constexpr int Pulses = 10;
  void Start() override;
  // The pulsing, once the star has appeared (empty before).
  engine::Sequence Pulse;
};

}  // namespace game
