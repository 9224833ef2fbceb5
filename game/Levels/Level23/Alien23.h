#pragma once
// One alien of "Eliminate the enemies". It waits unseen at its edge of the screen for its
// delay, fades in and drifts towards the planet. A shot takes it out; reaching the planet loses
// the mini-game.
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/Levels/BasePlayerController.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Alien23 : public BasePlayerController {
 public:
  static constexpr float kFadeInSeconds = 1;
  static constexpr float kApproachSeconds = 14;
  static constexpr float kHitFadeSeconds = 1;
  static constexpr int kBurstOrder = 35;  // over the aliens

  engine::Ref<engine::SpriteRenderer> _sprite;
  engine::Ref<SceneObject> earth;
  float Delay = 0;
  engine::Sequence _moveSequence;

  void CustomAwake() override;
  void CustomStart() override;
  void CollisionGoalLayer(const engine::Collision2D& collision) override;
  void CollisionBadLayer(const engine::Collision2D& collision) override;

  // Shot: out of play at once, fades and shakes away. Counts once, however many shots hit.
  void Hit(SceneObject* bullet);
  bool IsHit() const { return _isHit; }
  bool HasLanded() const { return _hasLanded; }
  // Whether it has started to appear (a hidden alien cannot be shot).
  bool HasAppeared() const { return _hasAppeared; }

 private:
  void SetCollidersEnabled(bool on);
  bool _isHit = false;
  bool _hasLanded = false;
  bool _hasAppeared = false;
};

}  // namespace game
