#pragma once
// "Release at the right time": the ball rests in a basket and a new basket waits below. A touch
// opens the ball's basket and the ball drops; landing in the lower basket scores and a new one
// is made below it. From the third goal both baskets slide. Each basket opens by itself when its
// countdown (its walls shrinking) runs out. Missing loses; landing in the star basket wins.
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/Levels/BaseLevelController.h"

namespace game {

class Basket40Controller;
class CameraXYController2;

class Level40Controller : public BaseLevelController {
 public:
  static constexpr float kCounterWait = 1;
  static constexpr float kMinHalfTimeCounter = 0.39f, kMaxHalfTimeCounter = 3;

  Level40Controller() : BaseLevelController("Level40") {}

  // Set in the scene.
  std::string Basket;                          // the basket template
  engine::Ref<Basket40Controller> CurrentBasket;
  engine::Ref<SceneObject> Ball, Limit;        // the ball; the "Limitation" object

  engine::Ref<Basket40Controller> _nextBasket;
  engine::Ref<CameraXYController2> _camera;
  engine::Sequence _counterSequence;
  float _halfTimeCounter = 1.5f;
  bool shouldUpdateBasketsSpeed = false;
  float moveSpeedMinCurrentBasket = 0, moveSpeedMaxCurrentBasket = 0;
  float moveSpeedMinNextBasket = 0, moveSpeedMaxNextBasket = 0;
  float _time = 1;
  int _hitGoalCount = 0;

  VariantTable Variants() override;
  void Medium();
  void Hard();
  void Special();

  void CustomStart() override;
  void CustomLateUpdate() override;
  using BaseLevelController::HandleTouch;
  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;

  void GoalHit();
  Basket40Controller* CreateNewBasket(std::optional<float> positionX, bool shouldMove, bool displayStar);
  Vec3 GetNextBasketPosition(std::optional<float> positionX);
  void UpdateBasketInformation(Basket40Controller* newBasket);
  void UpdateCameraPosition();
  void SetupCounterSequence(bool finish);
  void CheckIncreaseSpeed();
  int GetHitGoalCount() const { return _hitGoalCount; }

  // Opens the ball's basket (a touch, or its countdown running out).
  void ReleaseBall();

 private:
  bool OpenCurrentBasket();
  void SetVariant(int tasks, float currentMin, float currentMax, float nextMin, float nextMax);
};

}  // namespace game
