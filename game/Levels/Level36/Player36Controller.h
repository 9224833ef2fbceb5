#pragma once
// The cat of "Do not get crushed": stands on one pillar, steps one pillar left or right, and
// breathes (its idle frames) once it has stood still for a moment.
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/Controllers/AnimationPlayerController.h"

namespace game {

class Level36Controller;

class Player36Controller : public AnimationPlayerController {
 public:
  engine::Ref<Level36Controller> _level36Controller;
  // Shown while stepping (set in the scene).
  engine::SpritePtr Right;
  float _offset = 1.2f;
  int Position = 7;
  bool _isBreathing = false;
  float _notMoved = 0;
  float _notMovedBeforeAnimation = 0.5f;
  bool _changeSprite = false;

  bool CanMove() const { return canMove_; }
  void SetCanMove(bool value) { canMove_ = value; }

  void CustomStart() override;
  void CustomUpdate() override;
  void CollisionBadLayer(const engine::Collision2D& collision) override;

  void MoveLeft();
  void MoveRight();
  void Move(int position);
  bool CheckPlatformValid(int position) const;

 private:
  void Face(bool left);
  bool canMove_ = false;
};

}  // namespace game
