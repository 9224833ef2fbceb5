#pragma once
// The curved double arrow inside the top of the ring at the start of "Avoid obstacles, get the
// stars": it rocks about the centre to say "turn the ring", and fades away once the player has
// turned it, or after a while, or at the end.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Circle47Controller;
class BaseLevelController;

class TurnHint47 : public engine::Behaviour {
 public:
  static constexpr float kRockDegrees = 18, kRockSeconds = 0.6f;
  static constexpr float kTurnedDegrees = 25;  // the ring turned this far: the player knows
  static constexpr float kMostSeconds = 4;
  static constexpr float kAppearSeconds = 1, kFadeSeconds = 0.4f;

  // Set in the scene: the arrow's sprite (a child) and the ring it is about.
  engine::Ref<engine::SpriteRenderer> Arrow;
  engine::Ref<Circle47Controller> Ring;

  void Start() override;
  void Update() override;

  bool Leaving() const { return _leaving; }

 private:
  void Leave();
  float _startAngle = 0;
  float _elapsed = 0;
  bool _leaving = false;
  engine::Ref<BaseLevelController> _level;
};

}  // namespace game
