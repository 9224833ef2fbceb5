#pragma once
// The curved double arrow over the penguin at the start of "Swallow the fish": it rocks to say
// "turn", and fades away once the player has turned the penguin, or after a while, or at the
// end.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Player46Controller;
class BaseLevelController;

class TurnHint46 : public engine::Behaviour {
 public:
  static constexpr float kRockDegrees = 14, kRockSeconds = 0.6f;
  static constexpr float kTurnedDegrees = 20;  // turned this far: the player knows
  static constexpr float kMostSeconds = 4;
  static constexpr float kAppearSeconds = 0.8f, kFadeSeconds = 0.4f;

  // Set in the scene: the arrow's sprite (a child) and the penguin it points round.
  engine::Ref<engine::SpriteRenderer> Arrow;
  engine::Ref<Player46Controller> Player;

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
