#pragma once
// One thrown apple or poison: the flight it is on and the arc it flies along. It is handled
// once, when it reaches the cat; a copy taken again from its pool starts afresh.
#include "engine/core/behaviour.h"
#include "engine/tween/tween.h"

namespace game {

class Ball42Controller : public engine::Behaviour {
 public:
  engine::Sequence Sequence;
  int Direction = 1;
  // Game time (since the scene loaded) at which it reaches the cat.
  float ArrivalTime = 0;
  // Set once the cat has swallowed it or sent it off: later contacts are ignored.
  bool Handled = false;
  bool IsPoison = false;
};

}  // namespace game
