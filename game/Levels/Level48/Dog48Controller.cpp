#include "game/Controllers/AnimationController.h"
#include "game/Levels/Level48/Dog48Controller.h"

namespace game {

// It waits, still, until the level starts it.
void Dog48Controller::CustomAnimationStart() { SetStopAnimation(true); }

void Dog48Controller::DoSomethingWhenAnimationIsFinished() {
  if (_newSprites.empty()) return;
  Sprites = _newSprites;
  Loop = true;
  SetFrame(0);
  SetDeltaTime(0);
  SetStopAnimation(false);
}

}  // namespace game
