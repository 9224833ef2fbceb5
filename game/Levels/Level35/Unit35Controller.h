#pragma once
// One little unit of a herd: it walks along its own up direction, changes its mind every few
// seconds, turns away from the walls of its half and from its neighbours.
#include "engine/tween/tween.h"
#include "game/Levels/BasePlayerController.h"
#include "game/Levels/Level35/Level35Controller.h"

namespace game {

class Unit35Controller : public BasePlayerController {
 public:
  Level35Controller::Position Position = Level35Controller::Position::Left;
  float _timeDirection = 0;
  engine::Ref<Level35Controller> _level35Controller;
  float _directionX = 0, _directionY = 0;
  bool _isMoving = false;

  void CustomAwake() override;
  void CustomUpdate() override;
  void CollisionLimitationLayer(const engine::Collision2D& collision) override;
  void CollisionObjectLayer(const engine::Collision2D& collision) override;

  void UpdateNewDirection(bool directRotation);
  void DoRotate();
  // Faces the heading at once (a unit standing still keeps its facing).
  void FaceHeading();
  // Stops for good: no walking, no frame animation (the count).
  void StandStill();

  bool IsWalking() const { return enabled_; }

 private:
  bool Acting() const;
  bool enabled_ = true;
  engine::Sequence _rotate;
};

}  // namespace game
