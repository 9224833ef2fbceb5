#pragma once
// "Take altitude": the flyer goes right on its own through a tunnel that wanders up and down;
// a finger on the screen makes it climb, none makes it sink. Walls and the obstacles standing
// in the tunnel lose, the star placed after a long stretch wins. The tunnel is a pool of
// one-unit blocks laid ahead of the flyer and given back behind it, and the camera's height
// follows the tunnel's mean height in slow steps.
#include <string>

#include "engine/tween/tween.h"
#include "game/Controllers/BaseLevelControllerWithPooling.h"
#include "game/Values/ShuffleBag.h"

namespace game {

class Player51Controller;

class Level51Controller : public BaseLevelControllerWithPooling {
 public:
  static constexpr float kMaxStep = 0.7f;          // the tunnel's centre moves at most this per block
  static constexpr float kObstacleOffset = 2.2f;   // obstacles stand this far off the centre
  static constexpr float kCameraMoveSeconds = 2.5f;
  static constexpr float kColorWaitSeconds = 1, kColorTweenSeconds = 4.5f;
  // Where the flyer flies, from the left edge, so every shape sees the same tunnel ahead.
  static constexpr float kFlyerFromLeft = 4;
  // Blocks are laid this far past the right edge and taken back this far before the left one.
  static constexpr float kAheadOfRight = 1.5f, kBehindLeft = 1.5f;
  static constexpr int kMaxCatchUp = 200;

  Level51Controller() : BaseLevelControllerWithPooling("Level51") {}

  bool _containsObstacle = false;
  int _countObstacleCreation = 16;
  int _currentCountObstacle = 0;
  int _countGoalCreation = 70;
  int _currentCountGoal = 0;
  static inline float Max = 255;
  game::ShuffleBag<engine::Color> _shuffleBagColor = DefaultPalette();
  std::string ObstacleTemplate;  // template path (set in the scene)
  engine::Ref<SceneObject> LimitCreationBlocks;
  engine::Ref<SceneObject> CurrentBlock;
  engine::Ref<SceneObject> LastDisabledBlock;
  float _incrementPositionX = 1;
  float _currentPositionY = 0;
  engine::Sequence _cameraSequence;
  int _updateCameraCount = 10;
  int _count = 0;
  float _averageY = 0;
  std::string StarTemplate;  // template path (set in the scene)
  engine::Ref<Player51Controller> Player;
  int _touchId = -1;
  // The recycler behind the flyer (set in the scene); placed off the left edge once fitted.
  engine::Ref<SceneObject> Recycler;
  // Over the flyer until the first touch (set in the scene).
  engine::Ref<SceneObject> HoldHint;
  static constexpr float kHintAbove = 1.9f;

  VariantTable Variants() override;
  void Easy();

  void CustomStart() override;
  void CustomUpdate() override;
  using BaseLevelControllerWithPooling::HandleTouch;
  // A cancelled touch (the game lost the focus) lets go like a lifted finger.
  void HandleTouch(int touchFingerId, Vec3 touchPosition, TouchPhase touchPhase) override;
  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;
  void HandleTouchEnded(int touchFingerId, Vec3 touchPosition) override;
  void LateInitializationFromScreenFitInternal() override;

  void SetBackgroundColorTransition();
  void CreateNewObstacle();
  float GetMoveY() const;
  void CheckAndUpdateCamera();
  void CheckAndCreateCenterObstacle();
  void CheckAndCreateGoal();

  static game::ShuffleBag<engine::Color> DefaultPalette();
  // The 19 colours the looping background sequence goes through, in order (tests).
  const std::vector<engine::Color>& BackgroundCycle() const { return _cycle; }
  int BlocksMade() const { return _blocksMade; }

 private:
  void FollowFlyer();
  void HideHint();
  std::vector<engine::Color> _cycle;
  engine::Sequence _colorSequence;
  int _blocksMade = 0;
  float _cameraLead = 0;  // camera x minus flyer x
};

}  // namespace game
