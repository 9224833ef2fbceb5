#pragma once
// The curved double arrow over the car's nose at the start of "Avoid poisons": it rocks to say
// "turn", and fades away once the player has turned the car, or after a while, or at the end.
#include "game/Levels/Kit/TurnHint.h"

namespace game {

class Car30Controller;

class TurnHint30 : public TurnHint {
 public:
  static constexpr float kRockDegrees = 15, kRockSeconds = 0.5f;
  static constexpr float kTurnedDegrees = 12;  // the car turned this far: the player knows
  static constexpr float kMostSeconds = 3;
  static constexpr float kAppearSeconds = 0.6f, kFadeSeconds = 0.3f;

  // Set in the scene: the car.
  engine::Ref<Car30Controller> Car;

 protected:
  std::optional<float> Angle() const override;
  TurnHintMotion Motion() const override;
};

}  // namespace game
