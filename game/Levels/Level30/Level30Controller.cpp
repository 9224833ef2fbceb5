/*
 * Lays the road, places the rows of poisons and decides when the finish road comes. A variant
 * method sets the number of rows and poisons per row, then Initialization fills the lane bag and
 * lays the first pieces. From then on UpdateRoad and CreateObstacle work together through
 * currentPositionY, the row count and the finish flag: one moves pieces ahead, the other counts
 * its calls and places rows, until enough rows exist and UpdateRoad lays the finish road. Poisons
 * come from a pool that CustomStart fills and GetObstacle extends.
 */
#include "game/Levels/Level30/Level30Controller.h"

#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/Helpers/LoggerHelper.h"

namespace game {

namespace {
// The x positions of the lanes, 4 units apart and centred on the road pieces, which lie at x 0.
constexpr int kLanePositions[Level30Controller::kLaneCount] = {-6, -2, 2, 6};
// Far more redraws than a bag of four ever needs; only a broken bag reaches it.
constexpr int kMaximumLaneDraws = 64;
}  // namespace

VariantTable Level30Controller::Variants() {
  return Table(this, {{"Easy1", &Level30Controller::Easy1},
                      {"Easy2", &Level30Controller::Easy2},
                      {"Medium", &Level30Controller::Medium},
                      {"Hard", &Level30Controller::Hard}});
}

void Level30Controller::Easy1() {
  _shouldFailIfObstacleIsHit = true;
  _numberCreationBeforeFinishLineDefault = 6;
  Initialization(1, 2);
}

void Level30Controller::Easy2() {
  _shouldFailIfObstacleIsHit = true;
  _numberCreationBeforeFinishLineDefault = 5;
  Initialization(2, 2);
}

void Level30Controller::Medium() {
  _shouldFailIfObstacleIsHit = true;
  _numberCreationBeforeFinishLineDefault = 6;
  Initialization(2, 2);
}

void Level30Controller::Hard() {
  _shouldFailIfObstacleIsHit = true;
  _numberCreationBeforeFinishLineDefault = 7;
  // With at most three poisons for four lanes, at least one lane stays open in each row.
  Initialization(2, 3);
}

void Level30Controller::Initialization(int minBanana, int maxBanana) {
  // Starting from a new bag keeps a repeated call from adding every lane twice.
  _lanes = game::ShuffleBag<int>();
  for (int lane : kLanePositions) _lanes.Add(lane);
  _minBanana = minBanana;
  _maxBanana = maxBanana;
  _moduloNewBanana = 2;
  InitializationRoads();
}

void Level30Controller::InitializationRoads() {
  // From the default start of -9 in steps of 4 the pieces lie at -9, -5, -1, 3, 7 and 11, which
  // leaves 15 as the next free place.
  for (int i = 0; i < 6; ++i) CreateRoad(NormalRoad, movePositionY);
}

void Level30Controller::CustomStart() {
  for (int i = 0; i < _amountToPool; ++i) {
    SceneObject* poison = engine::Instantiate(Obstacle, {0, 0, 0});
    if (!poison) {
      LoggerHelper::Log("Level30: no poison template '" + Obstacle + "'");
      return;
    }
    poison->SetActive(false);
    _obstacles.emplace_back(poison);
  }
}

SceneObject* Level30Controller::GetObstacle() {
  // Poisons destroyed behind our back are dropped, never handed out.
  std::erase_if(_obstacles, [](const engine::Ref<SceneObject>& o) { return !o || o->DestroyRequested(); });
  for (const engine::Ref<SceneObject>& o : _obstacles) {
    if (!o->ActiveSelf()) {
      o->SetActive(true);
      return o.Get();
    }
  }
  // The new poison joins the pool, so it is reused once it has been switched off.
  SceneObject* poison = engine::Instantiate(Obstacle, {0, 0, 0});
  if (!poison) {
    LoggerHelper::Log("Level30: no poison template '" + Obstacle + "'");
    return nullptr;
  }
  _obstacles.emplace_back(poison);
  return poison;
}

SceneObject* Level30Controller::CreateRoad(const std::string& road, float movePosition) {
  SceneObject* piece = engine::Instantiate(road, {0, currentPositionY, 0});
  if (!piece) LoggerHelper::Log("Level30: no road template '" + road + "'");
  // The position advances even when the template is missing, so later pieces keep their places.
  currentPositionY += movePosition;
  return piece;
}

void Level30Controller::UpdateRoad(SceneObject* piece) {
  // Once the rows are done, the finish road takes the next free place and the piece passed in
  // stays where it is. The flag keeps later calls from laying a second one.
  if (_numberCreationBeforeFinishLineCount >= _numberCreationBeforeFinishLineDefault) {
    if (!_finishLineIsInstantiate) {
      _finishRoad = CreateRoad(FinishRoad, movePositionY);
      _finishLineIsInstantiate = true;
    }
    return;
  }
  if (!piece) return;
  piece->transform().SetPosition({0, currentPositionY, 0});
  currentPositionY += movePositionY;
}

void Level30Controller::CreateObstacle() {
  if (_finishLineIsInstantiate) return;
  ++_newBanana;
  // With a modulo of 2, calls 2, 4, 6 and so on place a row. The test for zero comes first because
  // the remainder would otherwise divide by zero.
  if (_moduloNewBanana <= 0 || _newBanana % _moduloNewBanana != 0) return;
  // The row counts before its poisons are fetched, so a missing template cannot put off the finish
  // road for ever.
  ++_numberCreationBeforeFinishLineCount;
  const int n = engine::Random().RangeInt(_minBanana, _maxBanana + 1);
  _lastRow = GetLanes(n);
  ++_rowsPlaced;
  for (int lane : _lastRow) {
    SceneObject* poison = GetObstacle();
    if (!poison) return;
    // currentPositionY is the next free place, so 8 less is two pieces back: at 19 the row lies at
    // 11, on the last piece but one.
    poison->transform().SetPosition({static_cast<float>(lane), currentPositionY - 8, 0});
  }
}

std::vector<int> Level30Controller::GetLanes(int numberBanana) {
  const int lanes = _lanes.Count();
  if (numberBanana > lanes || numberBanana < 0) {
    // More poisons than lanes could never be told apart: the draw would go on for ever.
    LoggerHelper::Log("Level30: " + std::to_string(numberBanana) + " poisons for " + std::to_string(lanes) +
                      " lanes");
    numberBanana = std::clamp(numberBanana, 0, lanes);
  }
  std::vector<int> drawn;
  for (int attempt = 0; attempt < kMaximumLaneDraws; ++attempt) {
    LoggerHelper::Log("LOL DISTINCT");
    drawn.clear();
    for (int i = 0; i < numberBanana; ++i) drawn.push_back(_lanes.Next());
    // Sorting a copy brings equal lanes together while drawn keeps its order: 2, -6, 2 becomes -6,
    // 2, 2, so the row is drawn again.
    std::vector<int> sorted = drawn;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) return drawn;
  }
  LoggerHelper::Log("Level30: no distinct lanes drawn; taking them in order");
  drawn.clear();
  // The clamp above keeps these indexes within the bag.
  for (int i = 0; i < numberBanana; ++i) drawn.push_back(_lanes[i]);
  return drawn;
}

void Level30Controller::CarHasHitObstacle() {
  // Without the instant loss, zeroing the count demands the full number of rows again before the
  // finish road is laid.
  if (_shouldFailIfObstacleIsHit) Finish(false, 0);
  else _numberCreationBeforeFinishLineCount = 0;
}

}  // namespace game
