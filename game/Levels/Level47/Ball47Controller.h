#pragma once
// The ball of "Avoid obstacles, get the stars": it shuttles left and right through the ring,
// bouncing off the rim; a spike loses, a star fills a counter.
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

class Level47Controller;

class Ball47Controller : public BasePlayerController {
 public:
  static constexpr float kSpinDegrees = 35;
  static constexpr float kSpinSeconds = 1;
  static constexpr int kFlashes = 5;
  static constexpr float kFlashSeconds = 0.1f;
  static constexpr float kStarFadeSeconds = 0.5f;

  bool _moveLeft = false;  // false: to the right
  engine::Ref<Level47Controller> _level47Controller;

  void CustomStart() override;
  void CustomUpdate() override;
  void CollisionLimitationLayer(const engine::Collision2D& collision) override;
  void CollisionBadLayer(const engine::Collision2D& collision) override;
  void ColliderGoalLayer(engine::Collider2D& star) override;

  // Bounces off the rim so far (tests and tools).
  int Bounces() const { return _bounces; }

 private:
  bool InPlay() const;
  void Bounce();
  // Back inside the rim, heading for the centre, should a stalled frame have carried it out.
  void KeepInside();
  engine::Tween _spin;
  int _bounces = 0;
};

}  // namespace game
