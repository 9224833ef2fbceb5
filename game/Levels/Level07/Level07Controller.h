#pragma once
// "Destroy the car": the player swings the wrecking arm onto the car by turning the device; the
// car breaks up stage by stage and explodes when its hit points run out. The controller holds
// the variants (the car's first stage) and the countdown of the last seconds.
#include "engine/render/text_label.h"
#include "engine/tween/tween.h"
#include "game/Levels/BaseLevelController.h"

namespace game {

class Car07;

class Level07Controller : public BaseLevelController {
 public:
  Level07Controller() : BaseLevelController("Level07") {}

  int currentTime = 0;  // the number the countdown shows
  float _timeBeforeDisplayingCurrentTime = 8;
  // Set in the scene.
  engine::Ref<engine::TextLabel> CountdownText;
  engine::Ref<Car07> Car;

  VariantTable Variants() override;
  void RandomShootEasy();
  void RandomShootMedium();

  void CustomUpdate() override;

  // The countdown copies still fading out (each is destroyed at the end of its fade).
  int GhostCount() const;

 private:
  void ShowCountdown(int n);
  engine::Sequence _countdownSequence;
};

}  // namespace game
