#pragma once
// "Hit the dogs": a hammer on a pivot swings as the device is tilted; knocking out the dog on
// either side wins. There is no way to lose and no time limit.
#include "game/Levels/BaseLevelController.h"

namespace game {

class Level31Controller : public BaseLevelController {
 public:
  Level31Controller() : BaseLevelController("Level31") {}

  VariantTable Variants() override;
  // Both variants play the scene as it is built.
  void Tutorial() {}
  void Easy() {}

  // One task per dog.
  void CustomStart() override { TasksToComplete = 2; }
};

}  // namespace game
