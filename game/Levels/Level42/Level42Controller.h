#pragma once
// "Swallow apples, avoid poisons": hold a finger anywhere to open the cat's mouth for the
// apples the dog throws, let go to keep it shut for the poisons.
#include "engine/core/object.h"
#include "game/Levels/BaseLevelController.h"

namespace game {

class Player42Controller;
class Throw42Controller;

class Level42Controller : public BaseLevelController {
 public:
  Level42Controller() : BaseLevelController("Level42") {}

  engine::Ref<game::Throw42Controller> Throw42Controller;
  engine::Ref<game::Player42Controller> Player42Controller;
  int _touchId = -1;

  VariantTable Variants() override;
  void Easy();
  void Medium();
  void Hard();
  void Special();

  using BaseLevelController::HandleTouch;
  void HandleTouch(int touchFingerId, Vec3 touchPosition, TouchPhase touchPhase) override;
  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;
  void HandleTouchEnded(int touchFingerId, Vec3 touchPosition) override;

 private:
  void SetupThrower(float spacing, int balls, bool loop);
};

}  // namespace game
