#pragma once
// "Elephant Hunt": every few seconds two elephants rise from behind the bushes, one on each
// side, leaning and flapping their ears. A tap knocks one down and fills a counter of the row
// at the top; when every counter is full the dog pops up to cheer and the level is won.
// Elephants that get away simply fade: there is no way to lose and no time limit.
#include <string>

#include "engine/core/object.h"
#include "game/Controllers/BaseLevelControllerWithPoolingAndHud.h"

namespace game {

class Dog48Controller;
class Elephant48Controller;

class Level48Controller : public BaseLevelControllerWithPoolingAndHud {
 public:
  // Elephants start below the screen, hidden by the bushes, and never closer to the middle than
  // this nor closer to a side edge.
  static constexpr float kSpawnY = -8;
  static constexpr float kMiddleGap = 2;
  static constexpr float kEdgeGap = 2;
  static constexpr float kMinLean = 20, kMaxLean = 80;
  static constexpr float kMinPairDelay = 0.5f, kMaxPairDelay = 1;
  // Where the dog stands to cheer, and the beats of the win.
  static constexpr float kDogY = -5.25f;
  static constexpr float kDogWaitSeconds = 0.5f, kDogRiseSeconds = 1.5f, kCheerSeconds = 0.5f;

  Level48Controller() : BaseLevelControllerWithPoolingAndHud("Level48") {}

  float _timeBeforeNewElephant = 5.5f;
  float _currentTime = 4.5f;
  // Template path of the elephant (set in the scene).
  std::string Elephant;
  engine::Ref<Dog48Controller> Dog;
  bool _isHit = false;
  // Laid against the screen edges once the screen is fitted (set in the scene).
  engine::Ref<SceneObject> HudRow;

  VariantTable Variants() override;
  void Easy();

  void CustomUpdate() override;
  using BaseLevelControllerWithPoolingAndHud::HandleTouch;
  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;
  // The last counter is full: the dog comes up, cheers, and the level is won.
  void FinishTrue() override;
  void LateInitializationFromScreenFitInternal() override;

  Elephant48Controller* InstantiateElephant(bool isLeft);
  // Elephants made so far (tests and tools).
  int ElephantsMade() const { return _elephantsMade; }

 private:
  float LeftX() const;
  float RightX() const;
  int _elephantsMade = 0;
};

}  // namespace game
