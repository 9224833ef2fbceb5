#pragma once
// The curved double arrow over the cannon at the start of "Eliminate the enemies": the scene's
// objective says to touch, and this says to turn as well. It rocks about the planet and fades
// away once the player has turned the barrel, or after a while, or at the end.
#include "game/Levels/Kit/TurnHint.h"

namespace game {

class Pivot23Controller;

class TurnHint23 : public TurnHint {
 public:
  static constexpr float kRockDegrees = 18, kRockSeconds = 0.6f;
  static constexpr float kTurnedDegrees = 25;  // the barrel turned this far: the player knows
  static constexpr float kMostSeconds = 4;
  static constexpr float kAppearSeconds = 0.6f, kFadeSeconds = 0.4f;

  // Set in the scene: the cannon it points at.
  engine::Ref<Pivot23Controller> Cannon;

 protected:
  std::optional<float> Angle() const override;
  TurnHintMotion Motion() const override;
};

}  // namespace game
