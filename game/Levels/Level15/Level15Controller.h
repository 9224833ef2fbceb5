#pragma once
// "Press the screen to jump": a hurdle race. The cat runs to the right on its own along an
// endless track and a tap makes it jump. Hurdles are set out ahead of the view every 12 units;
// knocking one over slows the cat for a moment and sets the count back, and the finish line is
// set out once three hurdles have been placed since the start or the last knock. Crossing the
// finish line wins; the race has no clock, so it cannot be lost.
#include <string>

#include "engine/core/object.h"
#include "game/Levels/BaseLevelController.h"

namespace game {

class Player15Controller;

class Level15Controller : public BaseLevelController {
 public:
  // Distance between two hurdles, and between the last hurdle and the finish line.
  static constexpr float kHurdleSpacing = 12;
  // The three finish objects stand this far apart.
  static constexpr float kFinishSpacing = 1.5f;

  Level15Controller() : BaseLevelController("Level15") {}

  // Set in the scene: the templates, the ground row that carries everything placed, the marker
  // of the next hurdle and the rightmost ground block.
  std::string Hurdle;
  std::string Finish;  // the finish-line template (the level's end is BaseLevelController::Finish)
  engine::Ref<SceneObject> BorderHorizontal;
  engine::Ref<SceneObject> GenerateObstacle;
  engine::Ref<SceneObject> LastBlock;
  // The runner, to which taps and the jump keys are handed.
  engine::Ref<Player15Controller> Runner;

  int _maxCount = 3;
  int _count = 0;
  bool _isFinish = false;

  VariantTable Variants() override;
  void Easy() {}
  void Medium() {}

  void CustomUpdate() override;
  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;

  // Places the hurdles, then the finish line, as the view advances.
  void PlaceObstacles();
  // `go` at `position`, as a child of the ground row; the default position is the marker's x on
  // the ground row, half a unit up.
  SceneObject* InstantiateObject(const std::string& go);
  SceneObject* InstantiateObject(const std::string& go, Vec3 position);
  void ResetCount() { _count = 1; }

  // Hurdles and finish objects placed so far (for the scene's look and the tests).
  int HurdlesPlaced() const { return _hurdlesPlaced; }

 private:
  int _hurdlesPlaced = 0;
};

}  // namespace game
