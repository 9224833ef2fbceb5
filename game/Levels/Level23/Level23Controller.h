#pragma once
// "Eliminate the enemies": a cannon on a little planet in the middle of space. The player
// turns the device to aim and touches the screen to fire; aliens appear one after another at
// the left and right edges and drift in. Shooting every alien wins; one reaching the planet
// loses. No clock.
#include <string>

#include "game/Levels/BaseLevelController.h"
#include "game/Values/ShuffleBag.h"

namespace game {

class Alien23;

class Level23Controller : public BaseLevelController {
 public:
  static constexpr float kSides[] = {-12, -12, -12, 12, 12, 12};
  static constexpr float kHeights[] = {-4, -3, -2, -1, 0, 1, 2, 3, 4};
  static constexpr const char* AlienTemplate = "Level23/alien23";

  Level23Controller() : BaseLevelController("Level23") {}

  game::ShuffleBag<float> _posX;

  VariantTable Variants() override;
  void CustomAwake() override;

  void Easy();
  void Medium();
  void Hard();

  Alien23* CreateAlien(float delay);
  int AliensCreated() const { return _aliensCreated; }

 private:
  int _aliensCreated = 0;
};

}  // namespace game
