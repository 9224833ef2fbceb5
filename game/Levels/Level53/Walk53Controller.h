#pragma once
// One animal of "Memorize!": it walks along its own up direction, changes its mind every few
// seconds, turns away from the walls and from the other animals, and steps its walk frames
// only while it walks.
#include "engine/tween/tween.h"
#include "game/Controllers/AnimationPlayerController.h"

namespace game {

class Walk53Controller : public AnimationPlayerController {
 public:
  static constexpr float Speed = 2;

  float _timeDirection = 0;  // seconds until it picks a new heading
  float _directionX = 0, _directionY = 0;
  bool _isMoving = false;

  void CustomStart() override;
  void CustomUpdate() override;
  void CollisionLimitationLayer(const engine::Collision2D& collision) override;
  void CollisionObjectLayer(const engine::Collision2D& collision) override;

  void UpdateNewDirection(bool directRotation);
  // Turns to face the heading at once; an animal with no heading keeps its facing.
  void FaceHeading();
  void DoRotate();
  // Stands for good, where it is: the turn under way ends, nothing pushes it on.
  void StandStill();

  // The z angle that faces the heading with the up direction.
  float HeadingAngle() const;
  bool HasHeading() const { return _directionX != 0 || _directionY != 0; }

 private:
  engine::Sequence _rotate;
};

}  // namespace game
