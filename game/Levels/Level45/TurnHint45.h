#pragma once
// The curved double arrow over the shield at the start of "Destroy the poisons": it rocks about
// the cat to say "turn", and fades away once the player has turned the shield, or after a
// while, or at the end.
#include "game/Levels/Kit/TurnHint.h"

namespace game {

class Player45Controller;

class TurnHint45 : public TurnHint {
 public:
  static constexpr float kRockDegrees = 18, kRockSeconds = 0.6f;
  static constexpr float kTurnedDegrees = 25;  // the shield turned this far: the player knows
  static constexpr float kMostSeconds = 4;
  static constexpr float kAppearSeconds = 1, kFadeSeconds = 0.4f;

  // Set in the scene: the cat whose shield it points at.
  engine::Ref<Player45Controller> Player;

 protected:
  std::optional<float> Angle() const override;
  TurnHintMotion Motion() const override;
};

}  // namespace game
