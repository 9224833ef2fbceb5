#pragma once
// A UFO: it flies in from the right, crosses its stopping line and glides to a halt, then
// takes turns shooting a poison and moving to a new height. A fish destroys it.
#include <string>

#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

class JetPlayer;

class Ufo50Controller : public BasePlayerController {
 public:
  static constexpr float kArrivalSpeedFactor = 4;
  static constexpr float kGlideSeconds = 0.7f;
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kHeightMargin = 1.5f;  // from the top and bottom borders
  static constexpr float kMinMoveDelay = 0.6f, kMaxMoveDelay = 1;

  bool _isReached = false;
  std::string PoisonTemplate;  // set in the scene
  engine::Ref<SceneObject> ShootPosition;
  engine::Sequence _sequence;
  float _minTimeShot = 2.4f;
  float _maxTimeShot = 3.1f;
  float _currentTimeShot = 0;
  float _nextTimeShoot = 0;
  engine::Ref<JetPlayer> _player;

  void CustomStart() override;
  void CustomUpdate() override;
  void ColliderLimitationLayer(engine::Collider2D& other) override;
  void ColliderGoalLayer(engine::Collider2D& other) override;

  engine::Routine WaitBeforeMoving();
  void SetNextTimeShoot();
  SceneObject* ShootAndMove();

  bool IsDestroyed() const { return _destroyed; }
  float TargetHeight() const { return _targetHeight; }
  int PoisonsShot() const { return _shots; }

 private:
  bool _waiting = false;
  bool _destroyed = false;
  float _targetHeight = 0;
  int _shots = 0;
};

}  // namespace game
