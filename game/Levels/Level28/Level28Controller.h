#pragma once
// "Avoid dogs, get the stars": the cat walks round a little moon as the device tilts. Twelve
// stars appear one after another on a ring about the moon, starting beside the cat and ending
// on its own spot, while one or two dogs walk round the moon too and now and then turn back.
// Touching a dog loses; every star of every set wins, and so does lasting out the clock where
// a variant has one.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "game/Controllers/BaseLevelControllerWithPooling.h"

namespace game {

class Enemy28Controller;

class Level28Controller : public BaseLevelControllerWithPooling {
 public:
  static constexpr int kPoolSize = 12;
  static constexpr float kStarInterval = 0.08f;  // seconds between two stars of a set
  static constexpr float kStarLift = 0.5f;       // the star ring's distance above the moon's edge
  static const engine::Color kPink;

  Level28Controller() : BaseLevelControllerWithPooling("Level28") {}

  float _randomChangePositionMin = 3;
  float _randomChangePositionMax = 8;
  // Set in the scene.
  engine::Ref<SceneObject> Goal;
  engine::Ref<SceneObject> Moon;
  engine::Ref<Enemy28Controller> SingleEnemy;
  std::vector<engine::Ref<Enemy28Controller>> MultipleEnemies;
  engine::Ref<SceneObject> Hero;
  int _numObjects = 12;
  int _countObjects = 0;
  int _numberSets = 2;
  engine::Color _currentColor = kPink;
  bool _initializationDirection = false;

  VariantTable Variants() override;
  void CustomAwake() override;

  void Easy1();
  void Easy2();
  void Medium();
  void MediumCanChangeDirection();
  void MediumCanChangeDirectionWithRandomInitializationDirection();
  void Hard();
  void HardCanChangeDirection();
  void HardCanChangeDirectionWithRandomInitializationDirection();

  // The cat took a star.
  void ObjectHasBeenTaken();
  // Lays out the next set of stars, one slot at a time.
  void InstantiateGoals();
  // The slot nearest the cat (the lowest wins a tie).
  int GetPositionStartInitializationGoal(float radius) const;
  void Generate(int i, float radius, engine::Sequence& sequence);
  static int mod(int k, int n);
  void DestroyAllEnemies();
  void DestroySingleEnemy();
  void Initialization(float enemySpeed, bool randomInitialPosition);
  engine::Routine InitializationChangeDirection(float delay);

  // The star ring's radius: half the moon's width plus the lift.
  float Radius() const;
  // Slot i of _numObjects, clockwise from straight up.
  Vec3 SlotPosition(int i, float radius) const;
  // Every dog still in the scene.
  std::vector<Enemy28Controller*> Dogs() const;

  // The slots of every set made so far, in the order their stars come, and the waits between
  // turns as drawn (the variant's first, then each next one).
  const std::vector<int>& SlotsInOrder() const { return _slotsInOrder; }
  const std::vector<float>& TurnDelays() const { return _turnDelays; }

 private:
  void StartTurning(float delay);
  std::vector<int> _slotsInOrder;
  std::vector<float> _turnDelays;
};

}  // namespace game
