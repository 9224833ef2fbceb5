#pragma once
// A tuft or flower beside the road, nudged and flipped by where its piece was laid, so the
// meadow does not repeat in rows. Decided from the position, not the random source, so the
// road's draws stay the same whatever is planted.
#include "engine/core/behaviour.h"

namespace game {

class Meadow20 : public engine::Behaviour {
 public:
  static constexpr float kReach = 0.7f;  // at most this far either way, in x and in y

  void Start() override;
};

}  // namespace game
