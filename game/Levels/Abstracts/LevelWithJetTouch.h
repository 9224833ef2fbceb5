#pragma once
// The level base of the jet mini-games: the first finger down makes the jet climb, lifting
// that finger makes it sink (other fingers change nothing), and the background tiles are
// moved ahead one after another as the jet flies on, for an endless strip.
#include "game/Levels/Abstracts/JetPlayer.h"
#include "game/Levels/BaseLevelController.h"

namespace game {

class LevelWithJetTouch : public BaseLevelController {
 public:
  using BaseLevelController::BaseLevelController;

  // Set in the scene: the tile furthest ahead, and the jet.
  engine::Ref<SceneObject> CurrentBackground;
  float sizeBackgroundX = -1;
  engine::Ref<JetPlayer> Player;
  int _touchId = -1;

  using BaseLevelController::HandleTouch;
  // A cancelled touch (the game lost the focus) lets the jet go like a lifted finger.
  void HandleTouch(int touchFingerId, Vec3 touchPosition, TouchPhase touchPhase) override;
  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;
  void HandleTouchEnded(int touchFingerId, Vec3 touchPosition) override;
  // Puts `go` one tile beyond the tile furthest ahead; the first tile moved gives the width.
  void MoveBackground(SceneObject* go);
};

}  // namespace game
