#pragma once
// The curved double arrow over the shield at the start of "Destroy the poisons": it rocks about
// the cat to say "turn", and fades away once the player has turned the shield, or after a
// while, or at the end.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Player45Controller;
class BaseLevelController;

class TurnHint45 : public engine::Behaviour {
 public:
  static constexpr float kRockDegrees = 18, kRockSeconds = 0.6f;
  static constexpr float kTurnedDegrees = 25;  // the shield turned this far: the player knows
  static constexpr float kMostSeconds = 4;
  static constexpr float kAppearSeconds = 1, kFadeSeconds = 0.4f;

  // Set in the scene: the arrow's sprite (a child) and the cat whose shield it points at.
  engine::Ref<engine::SpriteRenderer> Arrow;
  engine::Ref<Player45Controller> Player;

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
