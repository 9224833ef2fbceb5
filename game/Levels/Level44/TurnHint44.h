#pragma once
// The curved double arrow inside the cat's orbit at the start of "Avoid the alien dogs": it
// rocks along the orbit by the platform to say "turn", and fades away once the platform has
// gone round a little, or after a while, or at the end.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Platform44Controller;
class BaseLevelController;

class TurnHint44 : public engine::Behaviour {
 public:
  static constexpr float kRockDegrees = 14, kRockSeconds = 0.6f;
  static constexpr float kTurnedDegrees = 25;  // gone round this far: the player knows
  static constexpr float kMostSeconds = 4;
  static constexpr float kAppearSeconds = 0.8f, kFadeSeconds = 0.4f;

  // Set in the scene: the arrow's sprite (a child) and the platform it follows.
  engine::Ref<engine::SpriteRenderer> Arrow;
  engine::Ref<Platform44Controller> Platform;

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
