#include "game/Levels/Level01/Cat01Controller.h"

namespace game {

void Cat01Controller::CustomStart() {
  Player01Controller::CustomStart();
  IntroductionFlash(nullptr, true, 5);
}

bool Cat01Controller::ShowsCenter() const { return Renderer && Center && Renderer->GetSprite() == Center; }

bool Cat01Controller::Mirrored() const { return Renderer && Renderer->FlipX(); }

void Cat01Controller::AdditionalActionMovementLeft() { Face(DirectionMovement::Left); }

void Cat01Controller::AdditionalActionMovementRight() { Face(DirectionMovement::Right); }

void Cat01Controller::Face(DirectionMovement direction) {
  // A cat still facing the player turns side-on at its first tilt, whichever way: it starts
  // out "facing right", and a right tilt would otherwise leave it sliding along face-on.
  if (_direction == direction && !ShowsCenter()) return;
  if (!Renderer) return;
  if (ShowsCenter() && Right) Renderer->SetSprite(Right);
  Renderer->SetFlipX(direction == DirectionMovement::Left);
  _direction = direction;
}

}  // namespace game
