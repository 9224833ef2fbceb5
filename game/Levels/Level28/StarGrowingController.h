#pragma once
// A star that breathes: from its own size to a tenth larger and back, slowly, for ever. Each
// star draws its own size and pace, so a ring of them never pulses in step.
#include "engine/core/behaviour.h"

namespace game {

class StarGrowingController : public engine::Behaviour {
 public:
  float MinSize = 0.1f;
  float MaxSize = 0.25f;

  void Start() override;

  // As drawn when the star first appeared.
  int Seconds() const { return _seconds; }
  float StartSize() const { return _startSize; }
  float GrownSize() const { return _grownSize; }

 private:
  int _seconds = 0;
  float _startSize = 0, _grownSize = 0;
};

}  // namespace game
