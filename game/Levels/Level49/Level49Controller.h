#pragma once
// "Hold the screen to rise up": the cat's jet climbs while the screen is held and sinks when
// it is let go. Two stars fly in from the right edge, one after the other, the first low and
// the second high; catching both wins. A star that gets past the jet comes again at the same
// height, so the level cannot be lost, only taken longer over.
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "game/Levels/Abstracts/LevelWithJetTouch.h"

namespace game {

class Goal49Controller;

class Level49Controller : public LevelWithJetTouch {
 public:
  static constexpr float kStarDelay = 0.2f;
  // Where the jet flies, from the left edge of the screen, so every shape shows the same run-up.
  static constexpr float kJetFromLeft = 3.8f;
  // Beyond the left edge: missed stars end there, background tiles are moved ahead there.
  static constexpr float kLimitBeyondLeft = 1.5f;
  static constexpr float kBorderBeyondLeft = 0.3f;
  static constexpr float kHintHeight = 2.4f;  // above the jet, below the high star's path
  static constexpr double kBoostSoundGap = 0.35;  // seconds between two boost sounds at most

  Level49Controller() : LevelWithJetTouch("Level49") {}

  // Set in the scene.
  std::string StarTemplate;  // template path of a star
  std::vector<engine::Ref<SceneObject>> Tiles;  // the background strip, left to right
  engine::Ref<SceneObject> LeftLimit, BackgroundBorder, HoldHint;

  std::vector<float> _pos{-2, 2};
  int _currentPos = 0;
  bool _canCreateGoal = false;

  VariantTable Variants() override;
  void Easy() {}

  void CustomStart() override;
  void CustomUpdate() override;
  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;
  void LateInitializationFromScreenFitInternal() override;

  engine::Routine DelayStar();
  void FinishGoal();
  void SetCanCreateGoal(bool canCreateGool) { _canCreateGoal = canCreateGool; }

  // The star in flight, if any (tests and the hint).
  Goal49Controller* CurrentStar() const { return _star.Get(); }
  int StarsCreated() const { return _starsCreated; }

 private:
  void HideHint();
  engine::Ref<Goal49Controller> _star;
  int _starsCreated = 0;
  double _lastBoost = -1;
};

}  // namespace game
