#pragma once
// The curved double arrow inside the top of the ring at the start of "Avoid obstacles, get the
// stars": it rocks about the centre to say "turn the ring", and fades away once the player has
// turned it, or after a while, or at the end.
#include "game/Levels/Kit/TurnHint.h"

namespace game {

class Circle47Controller;

class TurnHint47 : public TurnHint {
 public:
  static constexpr float kRockDegrees = 18, kRockSeconds = 0.6f;
  static constexpr float kTurnedDegrees = 25;  // the ring turned this far: the player knows
  static constexpr float kMostSeconds = 4;
  static constexpr float kAppearSeconds = 1, kFadeSeconds = 0.4f;

  // Set in the scene: the ring it is about.
  engine::Ref<Circle47Controller> Ring;

 protected:
  std::optional<float> Angle() const override;
  TurnHintMotion Motion() const override;
};

}  // namespace game
