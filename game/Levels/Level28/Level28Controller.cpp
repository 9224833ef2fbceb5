/*
 * Runs the star sets and the dogs of one round. Waking draws a direction and orders the first set;
 * the variant then removes the dogs it doesn't use, sets the others walking and may start the
 * routine that turns them back. Each star taken comes back through ObjectHasBeenTaken, which
 * orders the next set or wins the game. _initializationDirection is shared by the order of the
 * stars and the dogs' first direction, so both go the same way round.
 */
#include "game/Levels/Level28/Level28Controller.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Helpers/RandomHelper.h"
#include "game/Levels/Level28/Enemy28Controller.h"

namespace game {

using engine::Color;
using engine::Tween;

const Color Level28Controller::kPink{0.8f, 0.4f, 0.5f, 1};

VariantTable Level28Controller::Variants() {
  using C = Level28Controller;
  return Table(this, {{"Easy1", &C::Easy1},
                      {"Easy2", &C::Easy2},
                      {"Medium", &C::Medium},
                      {"MediumCanChangeDirection", &C::MediumCanChangeDirection},
                      {"MediumCanChangeDirectionWithRandomInitializationDirection",
                       &C::MediumCanChangeDirectionWithRandomInitializationDirection},
                      {"Hard", &C::Hard},
                      {"HardCanChangeDirection", &C::HardCanChangeDirection},
                      {"HardCanChangeDirectionWithRandomInitializationDirection",
                       &C::HardCanChangeDirectionWithRandomInitializationDirection}});
}

// The direction has to be drawn before InstantiateGoals, which reads it to choose which way the
// slots run.
void Level28Controller::CustomAwake() {
  InitializationPooling(kPoolSize);
  _initializationDirection = RandomHelper::GetRandomBool();
  InstantiateGoals();
}

// Destroying comes before Initialization, because Dogs() then leaves out the removed dogs and only
// those that stay are given a speed. Setting _numberSets to 1 makes the set already ordered on
// waking the last one.
void Level28Controller::Easy1() {
  DestroyAllEnemies();
  Initialization(9, false);
  _numberSets = 1;
  _currentColor = Color::White();
  StartTurning(static_cast<float>(engine::Random().RangeInt(7, 15)));
}

void Level28Controller::Easy2() {
  DestroyAllEnemies();
  Initialization(10, false);
  _numberSets = 1;
  _currentColor = Color::White();
}

void Level28Controller::Medium() {
  DestroySingleEnemy();
  Initialization(10, false);
  _numberSets = 1;
}

void Level28Controller::MediumCanChangeDirection() {
  DestroySingleEnemy();
  Initialization(10, false);
  _numberSets = 1;
  StartTurning(engine::Random().Range(3.0f, 8.0f));
}

void Level28Controller::MediumCanChangeDirectionWithRandomInitializationDirection() { MediumCanChangeDirection(); }

// _numberSets is left alone here, so the default of two sets applies: 24 stars to win.
void Level28Controller::Hard() {
  DestroySingleEnemy();
  Initialization(11, false);
}

void Level28Controller::HardCanChangeDirection() {
  DestroySingleEnemy();
  Initialization(11, false);
  StartTurning(engine::Random().Range(3.0f, 8.0f));
}

void Level28Controller::HardCanChangeDirectionWithRandomInitializationDirection() {
  DestroySingleEnemy();
  Initialization(11, false);
  StartTurning(engine::Random().Range(3.0f, 6.0f));
}

void Level28Controller::StartTurning(float delay) { engine::StartRoutine(this, InitializationChangeDirection(delay)); }

float Level28Controller::Radius() const {
  auto* sprite = Moon ? Moon->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!sprite) {
    LoggerHelper::Log("Level28Controller: no moon sprite; the stars take a ring of radius 3.5");
    return 3 + kStarLift;
  }
  return sprite->WorldBounds().extents.x + kStarLift;
}

Vec3 Level28Controller::SlotPosition(int i, float radius) const {
  const int n = _numObjects > 0 ? _numObjects : 12;
  // Sine goes to x and cosine to y, so slot 0 is straight up and the slots run clockwise: of 12,
  // slot 3 is on the right and slot 6 at the bottom.
  const float theta = 2 * engine::kPi * static_cast<float>(mod(i, n)) / static_cast<float>(n);
  return {std::sin(theta) * radius, std::cos(theta) * radius, 0};
}

int Level28Controller::mod(int k, int n) {
  if (n <= 0) return 0;
  // In C++ the remainder takes the sign of k, so -1 % 12 is -1; adding n makes it slot 11.
  const int r = k % n;
  return r < 0 ? r + n : r;
}

int Level28Controller::GetPositionStartInitializationGoal(float radius) const {
  if (!Hero) return 0;
  const Vec3 at = Hero->transform().Position();
  int best = 0;
  float bestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < _numObjects; ++i) {
    const Vec3 d = SlotPosition(i, radius) - at;
    const float distance = std::hypot(d.x, d.y);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

// Both branches visit each slot once and end on n, the slot nearest the cat. With n = 5 of 12, the
// true branch starts at a = 4 and gives 4 to 1, then 12 (which Generate wraps to slot 0) and 11
// down to 5; the other gives 6 to 11, then 0 to 5.
void Level28Controller::InstantiateGoals() {
  if (_numObjects <= 0) return;
  const float radius = Radius();
  engine::Sequence sequence = Tween::Sequence(this);
  const int n = GetPositionStartInitializationGoal(radius);
  if (_initializationDirection) {
    const int a = mod(n - 1, _numObjects);
    LoggerHelper::Log(std::to_string(a) + " -- ");
    for (int i = a; i >= 1; --i) Generate(i, radius, sequence);
    for (int i = _numObjects; i > a; --i) Generate(i, radius, sequence);
  } else {
    for (int i = n + 1; i < _numObjects; ++i) Generate(i, radius, sequence);
    for (int i = 0; i <= n; ++i) Generate(i, radius, sequence);
  }
}

void Level28Controller::Generate(int i, float radius, engine::Sequence& sequence) {
  const int slot = mod(i, _numObjects);
  _slotsInOrder.push_back(slot);
  const Vec3 at = SlotPosition(slot, radius);
  // The interval goes before the callback, so even the first star waits 0.08 seconds, and a set of
  // 12 is complete after 0.96.
  sequence.AppendInterval(kStarInterval);
  sequence.AppendCallback([this, at] {
    SceneObject* star = GetObstacle(at);
    if (!star) return;
    // The colour of the moment the star appears: the second set is ordered before the colour
    // turns white, and a variant sets its colour after the first set was ordered.
    if (auto* sprite = star->GetComponent<engine::SpriteRenderer>()) sprite->SetColor(_currentColor);
  });
}

// _countObjects runs on across sets, so a set ends at each multiple of _numObjects. With two sets
// of 12, the 12th star lowers _numberSets from 2 to 1 and orders another set; the 24th finds 1 and
// wins. Each star must be reported once, or a set would end with stars still on the ring.
void Level28Controller::ObjectHasBeenTaken() {
  ++_countObjects;
  if (_numObjects > 0 && _countObjects % _numObjects == 0) {
    const int before = _numberSets--;
    if (before == 1) Finish(true, 0);
    else if (before > 1) InstantiateGoals();
  }
  if (_countObjects == _numObjects) _currentColor = Color::White();
}

void Level28Controller::DestroyAllEnemies() {
  for (auto& dog : MultipleEnemies)
    if (dog) engine::Destroy(&dog->sceneObject());
}

void Level28Controller::DestroySingleEnemy() {
  if (SingleEnemy) engine::Destroy(&SingleEnemy->sceneObject());
}

// Skips empty references and dogs whose destruction has been requested, since a variant asks for
// this list right after destroying some.
std::vector<Enemy28Controller*> Level28Controller::Dogs() const {
  std::vector<Enemy28Controller*> out;
  auto keep = [&out](const engine::Ref<Enemy28Controller>& dog) {
    if (dog && !dog->sceneObject().DestroyRequested()) out.push_back(dog.Get());
  };
  keep(SingleEnemy);
  for (const auto& dog : MultipleEnemies) keep(dog);
  return out;
}

// Despite its name, the flag governs direction, not position: when true, each dog draws its own
// first direction and draws again at each turn; when false, all start the same way and reverse at
// every turn.
void Level28Controller::Initialization(float enemySpeed, bool randomInitialPosition) {
  for (Enemy28Controller* dog : Dogs()) {
    const bool direction = randomInitialPosition ? RandomHelper::GetRandomBool() : _initializationDirection;
    dog->SetInitialDirection(direction, randomInitialPosition);
    dog->SetMoveSpeed(enemySpeed);
  }
}

engine::Routine Level28Controller::InitializationChangeDirection(float delay) {
  _turnDelays.push_back(delay);
  for (;;) {
    co_await engine::WaitForSeconds(delay);
    // With the default minimum of 3 seconds, a turn (1.2 to slow, 1.2 to speed up) is over before
    // the next one starts.
    delay = engine::Random().Range(_randomChangePositionMin, _randomChangePositionMax);
    _turnDelays.push_back(delay);
    // The list is fetched anew for each turn, so no raw dog pointer is held across a wait.
    for (Enemy28Controller* dog : Dogs()) dog->ChangeDirection();
  }
}

}  // namespace game
