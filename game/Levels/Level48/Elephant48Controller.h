#pragma once
// One elephant of "Elephant Hunt". It rises from below the screen leaning to one side, flapping
// its ears, and drifts along its own side axis; once it leaves through a screen limit it fades
// away. A tap knocks it down: it turns head down and drops out of sight.
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/Controllers/AnimationPlayerController.h"

namespace game {

class Elephant48Controller : public AnimationPlayerController {
 public:
  // How long it flies on after reaching a limit, and how long it then takes to fade.
  static constexpr float kLimitWaitSeconds = 1;
  static constexpr float kFadeSeconds = 0.5f;

  engine::Sequence _sequenceLimit;
  bool StopMoving = false;
  bool _goLeft = false;
  // The dizzy face shown once it is knocked down (set in the template).
  engine::SpritePtr HitSprite;

  void CustomUpdate() override;
  void ColliderLimitationLayer(engine::Collider2D& coll) override;

  void SetDirection(bool goLeft) { _goLeft = goLeft; }
  void Hit();
  bool IsFading() const { return _sequenceLimit.IsActive(); }

 private:
  // A knocked-down elephant wholly below the bottom edge of the screen.
  bool HasFallenOutOfSight() const;
};

}  // namespace game
