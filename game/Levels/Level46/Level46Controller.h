#pragma once
// "Swallow the fish": fish and poisons fall on either side of the penguin in the middle, whose
// wide-open beak turns as the device turns. Whatever falls into the mouth's reach is pulled
// in; a swallowed poison loses, and as many fish as there are icons in the row at the top win.
// No time limit.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/BaseLevelController.h"

namespace game {

class Move46Controller;
class Player46Controller;

class Level46Controller : public BaseLevelController {
 public:
  static constexpr float kFillColorSeconds = 0.75f;
  static constexpr float kFlipSeconds = 0.5f;

  Level46Controller() : BaseLevelController("Level46") {}

  float _currentTime = 0;
  float _timeBeforeNewItem = 1.2f;
  float _minTimeNewItem = 1.1f, _maxTimeNewItem = 1.3f;
  // The chance that an item is a poison: it is a fish when a draw from [0, 1] is at least this.
  float _probabiliyNewFish = 0.6f;
  // Template paths of the items (set in the scene).
  std::string FishTemplate, PoisonTemplate;
  int _fishSwallowed = 0;
  // The row of fish icons; as many fish as icons win (set in the scene).
  std::vector<engine::Ref<engine::SpriteRenderer>> FishHud;
  // Laid against the top-left corner once the screen is fitted (set in the scene).
  engine::Ref<SceneObject> HudRow;

  VariantTable Variants() override;
  void Easy() { Setup(0.2f, 1.05f, 1.25f); }
  void Medium() { Setup(0.5f, 0.9f, 1); }
  void Hard() { Setup(0.66f, 0.8f, 0.9f); }

  void CustomStart() override;
  void CustomUpdate() override;
  void LateInitializationFromScreenFitInternal() override;

  // A fish reached the penguin: the next icon fills; the last one wins.
  void SwallowedFish();

  // One item from the top of the screen: a fish or a poison, on the left or the right.
  Move46Controller* CreateItem(bool fish, bool left);

  // For tests, pilots and tools: every item made so far, in order.
  struct Made {
    bool fish;
    float x, y;
    int degrees;  // its turn about z
  };
  const std::vector<Made>& MadeSoFar() const { return _made; }
  Player46Controller* Player() const { return _player.Get(); }

 private:
  void Setup(float poisonChance, float minTime, float maxTime);
  float LeftX() const;
  float RightX() const;
  std::vector<Made> _made;
  engine::Ref<Player46Controller> _player;
};

}  // namespace game
