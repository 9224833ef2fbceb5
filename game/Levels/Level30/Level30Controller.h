#pragma once
// "Avoid poisons": a car drives up an endless road on its own and the player steers it by
// turning the device. Road pieces that fall behind the car are laid again ahead of it, and every
// second one brings a row of poisons across the four lanes. After the variant's number of rows
// the finish road is laid; driving through its line wins, touching a poison (or a roadside
// barrier) loses.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Values/ShuffleBag.h"

namespace game {

class Level30Controller : public BaseLevelController {
 public:
  static constexpr const char* kNormalRoadTemplate = "Levels/Level30/NormalRoad";
  static constexpr const char* kFinishRoadTemplate = "Levels/Level30/FinishRoad";
  static constexpr const char* kObstacleTemplate = "Levels/Level30/Obstacle";
  // Tags of the two kinds of road piece, which the recycler looks for.
  static constexpr const char* kRoadTag = "road";
  static constexpr const char* kFinishRoadTag = "finishRoad";
  static constexpr const char* kObstacleTag = "poison";
  static constexpr int kLaneCount = 4;

  Level30Controller() : BaseLevelController("Level30") {}

  // Templates, set in the scene.
  std::string NormalRoad = kNormalRoadTemplate;
  std::string FinishRoad = kFinishRoadTemplate;
  std::string Obstacle = kObstacleTemplate;

  std::vector<engine::Ref<SceneObject>> _obstacles;
  int _amountToPool = 8;
  int _numberCreationBeforeFinishLineDefault = 4;
  int _numberCreationBeforeFinishLineCount = 0;
  bool _shouldFailIfObstacleIsHit = true;
  int _minBanana = 0, _maxBanana = 0;
  int _newBanana = 0;
  int _moduloNewBanana = 2;
  game::ShuffleBag<int> _lanes;
  float currentPositionY = -9;
  float movePositionY = 4;
  bool _finishLineIsInstantiate = false;

  VariantTable Variants() override;
  void Easy1();
  void Easy2();
  void Medium();
  void Hard();

  void CustomStart() override;

  void Initialization(int minBanana, int maxBanana);
  void InitializationRoads();
  // A poison from the pool, active; a new one when every pooled one is in use.
  SceneObject* GetObstacle();
  // A row of poisons ahead, every `_moduloNewBanana` recycled pieces, until the finish road.
  void CreateObstacle();
  // `numberBanana` different lane positions (at most the four lanes).
  std::vector<int> GetLanes(int numberBanana);
  SceneObject* CreateRoad(const std::string& road, float movePosition);
  // A piece behind the car goes ahead again, or the finish road is laid once the rows are done.
  void UpdateRoad(SceneObject* piece);
  void CarHasHitObstacle();

  // What the tests look at.
  const std::vector<int>& LastRow() const { return _lastRow; }
  int RowsPlaced() const { return _rowsPlaced; }
  SceneObject* FinishRoadPiece() const { return _finishRoad.Get(); }
  int PoisonsMade() const { return static_cast<int>(_obstacles.size()); }

 private:
  std::vector<int> _lastRow;
  int _rowsPlaced = 0;
  engine::Ref<SceneObject> _finishRoad;
};

}  // namespace game
