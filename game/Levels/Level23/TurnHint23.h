#pragma once
// The curved double arrow over the cannon at the start of "Eliminate the enemies": the scene's
// objective says to touch, and this says to turn as well. It rocks about the planet and fades
// away once the player has turned the barrel, or after a while, or at the end.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Pivot23Controller;
class BaseLevelController;

class TurnHint23 : public engine::Behaviour {
 public:
  static constexpr float kRockDegrees = 18, kRockSeconds = 0.6f;
  static constexpr float kTurnedDegrees = 25;  // the barrel turned this far: the player knows
  static constexpr float kMostSeconds = 4;
  static constexpr float kAppearSeconds = 0.6f, kFadeSeconds = 0.4f;

  // Set in the scene: the arrow's sprite (a child) and the cannon it points at.
  engine::Ref<engine::SpriteRenderer> Arrow;
  engine::Ref<Pivot23Controller> Cannon;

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
