#pragma once
// The stands behind the track drift slowly to the left of the view. Each copy of the strip
// moves on to the far right once it has gone a strip's width past the left, so the strip
// never ends.
#include "engine/core/behaviour.h"

namespace game {

class Background15Controller : public engine::Behaviour {
 public:
  static constexpr float kStep = 0.01f;  // per frame
  // How far a copy jumps when it wraps (the width of all copies together) and the local x left
  // of which it does.
  float WrapWidth = 0;
  float WrapBelowX = 0;

  void Update() override;
};

}  // namespace game
