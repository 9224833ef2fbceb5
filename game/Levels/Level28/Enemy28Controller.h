#pragma once
// A dog of "Avoid dogs, get the stars": it walks round the moon, feet towards its centre, at
// moveSpeed squared degrees a second, and now and then slows to a stop, turns back and speeds
// up again.
#include "engine/tween/tween.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

class Enemy28Controller : public BasePlayerController {
 public:
  static constexpr float kRampSeconds = 1.2f;

  bool _isDirectionRandom = false;
  bool _direction = true;  // true walks counter-clockwise on screen

  void CustomStart() override;
  void CustomUpdate() override;

  void ChangeDirection();
  void FlipBasedOnDirection();
  void SetInitialDirection(bool direction, bool isDirectionRandom);
  void SlowSpeed();
  void SetMoveSpeed(float speed);
  void MoveDirection(float coefficient);

  // A turn is under way (slowing, or waiting to reverse).
  bool IsTurning() const { return _turning; }

 private:
  engine::Tween _speedTween;
  engine::Sequence _turn;
  bool _turning = false;
};

}  // namespace game
