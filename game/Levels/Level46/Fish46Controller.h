#pragma once
// A fish of "Swallow the fish": swallowed, it fills the next icon of the row at the top.
#include "engine/core/object.h"
#include "game/Levels/Level46/Move46Controller.h"

namespace game {

class Level46Controller;

class Fish46Controller : public Move46Controller {
 public:
  engine::Ref<Level46Controller> _level46Controller;

  void SetupAwake() override;

 protected:
  void Swallowed() override;
};

}  // namespace game
