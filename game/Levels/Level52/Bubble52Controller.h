#pragma once
// One bubble of "Burst the bubbles", handed out by the level's pool. It starts small and white,
// waits half a second, then grows to full size while it turns red; fully grown, or touching
// another bubble, it loses the level. Burst, it goes back to the pool; a goal bubble leaves
// the star behind and wins.
#include "engine/tween/tween.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

class Level52Controller;

class Bubble52Controller : public BasePlayerController {
 public:
  static constexpr float kStartScale = 0.15f;
  static constexpr float kWaitSeconds = 0.5f;
  static constexpr float kGrowSeconds = 5;
  static constexpr int kFlashes = 3;
  static constexpr float kFlashDelay = 0.1f;
  static constexpr const char* GoalResource = "goal";
  static constexpr float kGoalScale = 1.5f;
  // Fully grown: the game's red.
  static constexpr engine::Color kGrownColor = engine::Color::Hex(0xFF5C64);

  engine::Ref<Level52Controller> _level52Controller;
  bool _isStar = false;
  engine::Sequence _sequence;

  void CustomAwake() override;
  void Initialization(bool createStar);
  // Burst by the player.
  void Destroy();
  void ColliderObjectLayer(engine::Collider2D& other) override;

  void StopGrowing() { _sequence.Kill(); }
  bool IsGrowing() const { return _sequence.IsActive(); }
  bool IsStar() const { return _isStar; }
  // The goal star left by a burst goal bubble.
  SceneObject* Goal() const { return _goal.Get(); }

 private:
  void FullyGrown();
  void Flash();

  engine::Ref<SceneObject> _goal;
};

}  // namespace game
