#pragma once
// "Tilt the platform": a small runner walks to the far end of the platform it stands on and
// waits there; the player tilts the platforms so that it drops onto the next one, down to the
// star on the last. The controller only declares the mini-game: the runner carries the rules.
#include "game/Levels/BaseLevelController.h"

namespace game {

class Level32Controller : public BaseLevelController {
 public:
  Level32Controller() : BaseLevelController("Level32") {}

  VariantTable Variants() override;
  // Both variants play the scene as it is built.
  void Tutorial() {}
  void Easy() {}

  // Bottom right: below the stairs, away from the tilted ends.
  MenuButtonPosition DefaultButtonPosition() override { return MenuButtonPosition::BottomRight; }
};

}  // namespace game
