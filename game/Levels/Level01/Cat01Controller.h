#pragma once
// The cat of "Get the star": faces the way it is tilted (the side view, mirrored for left)
// and keeps its facing without tilt; it appears with a flash and a grow.
#include "engine/render/sprite.h"
#include "game/Constants/DirectionMovement.h"
#include "game/Levels/Level01/Player01Controller.h"

namespace game {

class Cat01Controller : public Player01Controller {
 public:
  DirectionMovement _direction = DirectionMovement::Right;
  // Set in the scene: the side view (facing right) and the view facing the player.
  engine::SpritePtr Right, Center;

  void CustomStart() override;
  void AdditionalActionMovementLeft() override;
  void AdditionalActionMovementRight() override;
  // Facing the player: not yet turned side-on.
  bool ShowsCenter() const;
  bool Mirrored() const;

 private:
  void Face(DirectionMovement direction);
};

}  // namespace game
