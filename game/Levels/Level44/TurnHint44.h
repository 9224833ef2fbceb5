#pragma once
// The curved double arrow inside the cat's orbit at the start of "Avoid the alien dogs": it
// rocks along the orbit by the platform to say "turn", and fades away once the platform has
// gone round a little, or after a while, or at the end.
#include "game/Levels/Kit/TurnHint.h"

namespace game {

class Platform44Controller;

class TurnHint44 : public TurnHint {
 public:
  static constexpr float kRockDegrees = 14, kRockSeconds = 0.6f;
  static constexpr float kTurnedDegrees = 25;  // gone round this far: the player knows
  static constexpr float kMostSeconds = 4;
  static constexpr float kAppearSeconds = 0.8f, kFadeSeconds = 0.4f;

  // Set in the scene: the platform it follows.
  engine::Ref<Platform44Controller> Platform;

 protected:
  std::optional<float> Angle() const override;
  TurnHintMotion Motion() const override;
};

}  // namespace game
