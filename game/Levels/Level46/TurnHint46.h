#pragma once
// The curved double arrow over the penguin at the start of "Swallow the fish": it rocks to say
// "turn", and fades away once the player has turned the penguin, or after a while, or at the
// end.
#include "game/Levels/Kit/TurnHint.h"

namespace game {

class Player46Controller;

class TurnHint46 : public TurnHint {
 public:
  static constexpr float kRockDegrees = 14, kRockSeconds = 0.6f;
  static constexpr float kTurnedDegrees = 20;  // turned this far: the player knows
  static constexpr float kMostSeconds = 4;
  static constexpr float kAppearSeconds = 0.8f, kFadeSeconds = 0.4f;

  // Set in the scene: the penguin it points round.
  engine::Ref<Player46Controller> Player;

 protected:
  std::optional<float> Angle() const override;
  TurnHintMotion Motion() const override;
};

}  // namespace game
