#pragma once
// The cannon ball of "Barrel cannon": hidden inside its barrel until fired, then flies straight
// along the barrel's direction until a barrel catches it.
#include "engine/tween/tween.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

class Barrel41Controller;
class Level41Controller;

class Cannon41Controller : public BasePlayerController {
 public:
  static constexpr float kFadeTime = 0.5f;
  static constexpr float kFallingAlpha = 0.4f;
  static constexpr float kRecoverTime = 1.5f;

  bool _canBeMoved = false;
  float _maxSpeed = 0;
  engine::Ref<Level41Controller> _level41;
  engine::Ref<Barrel41Controller> _currentBarrel;
  bool _isFalling = false;
  // The next barrel's fading. Owned by this cannon, so a replay of the scene starts with the
  // barrels opaque whatever the last play left running.
  engine::Sequence _barrelTransparency;
  engine::Tween _recover;  // moveSpeed back up after a knock

  void CustomAwake() override;
  void CustomUpdate() override;
  void ColliderGoalLayer(engine::Collider2D& coll) override;
  void ColliderObjectLayer(engine::Collider2D& coll) override;
  void ColliderLimitationLayer(engine::Collider2D& coll) override;
  void ColliderBadLayer(engine::Collider2D& coll) override;

  void CannonIsThrown();
  void AttachCannonToBarrel(Barrel41Controller* barrel);
  // Turns it downwards, slowed, with the next barrel faded: the obstacle's knock, and also
  // what happens to a shot that flew past the next barrel.
  void KnockDown();

 private:
  void FadeNextBarrel(float alpha);
};

}  // namespace game
