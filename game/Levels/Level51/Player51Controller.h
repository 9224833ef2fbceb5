#pragma once
// The flyer of "Take altitude": it goes right at moveSpeed and climbs while held, sinks
// otherwise; every change of direction starts its vertical speed again at 40 % of HeightSpeed,
// building up to the full speed over 6 s. A wall or an obstacle turns it over and loses, the
// star wins.
#include "engine/tween/tween.h"
#include "game/Controllers/AnimationPlayerController.h"

namespace game {

class Player51Controller : public AnimationPlayerController {
 public:
  static constexpr float kStartFraction = 2.5f;  // the speed restarts at HeightSpeed / this
  static constexpr float kBuildUpSeconds = 6;
  static constexpr float kTurnOverSeconds = 0.5f;

  engine::Ref<engine::SpriteRenderer> Rainbow;  // the trail (set in the scene)
  bool IsTouched = false;
  float _currentHeightSpeed = 0;
  engine::Tween _heightSequence;
  float HeightSpeed = 4;
  bool _isLose = false;

  void CustomStart() override;
  void CustomUpdate() override;
  void ColliderGoalLayer(engine::Collider2D& other) override;
  void ColliderBadLayer(engine::Collider2D& other) override;
  void ColliderObjectLayer(engine::Collider2D& other) override;
  void ColliderLimitationLayer(engine::Collider2D& other) override;

  void SetisTouched(bool isTouched);
  void Lose();

 private:
  void RestartHeightSpeed();
};

}  // namespace game
