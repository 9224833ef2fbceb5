#pragma once
// The curved double arrow over the car's nose at the start of "Avoid poisons": it rocks to say
// "turn", and fades away once the player has turned the car, or after a while, or at the end.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Car30Controller;
class BaseLevelController;

class TurnHint30 : public engine::Behaviour {
 public:
  static constexpr float kRockDegrees = 15, kRockSeconds = 0.5f;
  static constexpr float kTurnedDegrees = 12;  // the car turned this far: the player knows
  static constexpr float kMostSeconds = 3;
  static constexpr float kAppearSeconds = 0.6f, kFadeSeconds = 0.3f;

  // Set in the scene: the arrow's sprite (a child) and the car.
  engine::Ref<engine::SpriteRenderer> Arrow;
  engine::Ref<Car30Controller> Car;

  void Start() override;
  void Update() override;

  bool Leaving() const { return _leaving; }

 private:
  void Leave();
  float _elapsed = 0;
  bool _leaving = false;
  engine::Ref<BaseLevelController> _level;
};

}  // namespace game
