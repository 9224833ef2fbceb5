#pragma once
// "Barrel cannon": the cannon sits in a barrel that swings from side to side; a tap fires it
// along the barrel, and it must land in the next barrel higher up. Side walls bounce it back,
// a patrolling bird knocks it down, the spikes below end the level; the green barrel wins.
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "game/Levels/BaseLevelController.h"

namespace game {

class Barrel41Controller;
class Cannon41Controller;
class CameraXYController2;

enum class LookDirection { LookLeft = 0, LookRight = 1 };

class Level41Controller : public BaseLevelController {
 public:
  Level41Controller() : BaseLevelController("Level41") {}

  // Set in the scene.
  std::string Obstacle;  // template paths
  std::string Barrel;
  engine::Vec2 BarrelCollider;  // the barrel template's box collider, width and height
  engine::Ref<Barrel41Controller> CurrentBarrel, NextBarrel;
  engine::Ref<Cannon41Controller> Cannon;
  // Children of the camera, laid against the view's edges once the screen is fitted.
  engine::Ref<SceneObject> LeftWall, RightWall, Thorns;
  engine::Ref<SceneObject> TapHint;  // shown until the first shot

  engine::Ref<CameraXYController2> _camera;
  float _swift = 1.6f;
  float _distanceY = 7;
  int xDistanceDeduction = 0;
  int _containsObstacleStartingTasksToComplete = 0;
  std::vector<std::string> _barrelsIdentifier;

  VariantTable Variants() override;
  void CustomAwake() override;
  void LateInitializationFromScreenFitInternal() override;
  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;

  void Hard();
  void Medium();
  void Easy();

  // Counts the barrel named `identifierName` once; true when that won the level.
  bool FinishTask(const std::string& identifierName);
  using BaseLevelController::FinishTask;
  void CreateNextBarrel();
  Barrel41Controller* CreateBarrel(bool displayStar);
  Vec3 GetNextBarrelPosition() const;
  void CreateObstacle();
  // BarrelCollider, or a fallback when the scene did not set it.
  engine::Vec2 BarrelColliderSize() const;
  // The largest sideways step from one barrel to the next; never negative.
  float MaxXOffset() const;

  int ObstaclesCreated() const { return _obstaclesCreated; }

 private:
  void SetUpVariant(int deduction, int obstacleFrom);
  int _obstaclesCreated = 0;
};

}  // namespace game
