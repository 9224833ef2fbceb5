#pragma once
// A pooled mini-game with a row of progress icons: each HudUpdate fills the next icon (it
// turns white and flips), and filling the last one wins the mini-game.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/Controllers/BaseLevelControllerWithPooling.h"

namespace game {

class BaseLevelControllerWithPoolingAndHud : public BaseLevelControllerWithPooling {
 public:
  using BaseLevelControllerWithPooling::BaseLevelControllerWithPooling;

  static constexpr float kFillColorSeconds = 0.75f;
  static constexpr float kFlipSeconds = 0.5f;

  // The progress icons, left to right, set in the scene.
  std::vector<engine::Ref<engine::SpriteRenderer>> HudItems;
  int _completedCount = 0;

  // Fills the next icon; true once every icon is filled (the last one ends the mini-game).
  bool HudUpdate();
  int GetCompletedCount() const { return _completedCount; }
  virtual void FinishTrue() { Finish(true, 0); }
};

}  // namespace game
