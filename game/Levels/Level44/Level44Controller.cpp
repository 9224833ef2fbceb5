#include "game/Levels/Level44/Level44Controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/Levels/Level44/Alien44Controller.h"

namespace game {

namespace {

// Planar distance: the dogs and the cat live in one plane, whatever their z.
float Apart(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// One speed-up of an interval bound: a step less, never below its floor (0.1 taken nine times
// from 1.3 is a hair above 0.4 in floats, and must not make a tenth).
float SpedUp(float value, float floor) {
  if (value <= floor + 1e-4f) return value;
  return std::max(floor, value - Level44Controller::kSpeedUpStep);
}

}  // namespace

VariantTable Level44Controller::Variants() {
  return Table(this, {{"Easy", &Level44Controller::Easy},
                      {"Medium", &Level44Controller::Medium},
                      {"Special", &Level44Controller::Special}});
}

void Level44Controller::Setup(float minTime, float maxTime) {
  _minTimeSpawn = minTime;
  _maxTimeSpawn = maxTime;
}

void Level44Controller::CustomUpdate() {
  // Nothing more comes once the game is decided: the last picture shows why.
  if (IsFinish()) return;
  _timeBeforeNextSpawn -= engine::Time::DeltaTime();
  if (_timeBeforeNextSpawn >= 0) return;
  // What the frame overshot counts towards the next dog, so the pace is the same at any frame
  // rate.
  const float interval = engine::Random().Range(_minTimeSpawn, _maxTimeSpawn);
  _timeBeforeNextSpawn = std::max(0.0f, _timeBeforeNextSpawn + interval);
  SendEnemy();
  if (!_sent.empty()) _sent.back().interval = interval;
  IncrementCount();
  if (_decreaseMaxTimeAfterSpawnCount > 0 && Count % _decreaseMaxTimeAfterSpawnCount == 0) {
    _decreaseMaxTimeAfterSpawnIncreaseValue += _shouldIncrease2 ? 2 : 1;
    _shouldIncrease2 = !_shouldIncrease2;
    _decreaseMaxTimeAfterSpawnCount += _decreaseMaxTimeAfterSpawnIncreaseValue;
    _minTimeSpawn = SpedUp(_minTimeSpawn, _minMinTimeSpawn);
    _maxTimeSpawn = SpedUp(_maxTimeSpawn, _minMaxTimeSpawn);
  }
}

Vec3 Level44Controller::DrawPlace() const {
  // The visible area, as the screen fit put the borders.
  float left = -8.9f, right = 8.9f, bottom = -5, top = 5;
  if (SceneObject* b = GetBorderLeft()) left = b->transform().Position().x;
  if (SceneObject* b = GetBorderRight()) right = b->transform().Position().x;
  if (SceneObject* b = GetBorderBottom()) bottom = b->transform().Position().y;
  if (SceneObject* b = GetBorderTop()) top = b->transform().Position().y;
  const float x = engine::Random().Range(std::min(left, right), std::max(left, right));
  const float y = engine::Random().Range(std::min(bottom, top), std::max(bottom, top));
  return {x, y, 0};
}

Alien44Controller* Level44Controller::SendEnemy() {
  Vec3 at = DrawPlace();
  if (Player) {
    const Vec3 cat = Player->transform().Position();
    float best = Apart(at, cat);
    // Preferably far from the cat: a few more draws, the farthest kept, the first far enough
    // taken at once.
    for (int i = 0; i < _maxIteration && best < kFarFromTheCat; ++i) {
      const Vec3 candidate = DrawPlace();
      const float d = Apart(candidate, cat);
      if (d > best) best = d, at = candidate;
    }
  }
  return SendEnemyAt(at);
}

Alien44Controller* Level44Controller::SendEnemyAt(Vec3 at) {
  SceneObject* o = engine::Instantiate(EnemyTemplate, {at.x, at.y, 0});
  auto* dog = o ? o->GetComponent<Alien44Controller>() : nullptr;
  if (!dog) {
    engine::LogError("Level44: the dog template '" + EnemyTemplate + "' has no Alien44Controller");
    if (o) engine::Destroy(o);
    return nullptr;
  }
  o->transform().SetPosition({at.x, at.y, o->transform().Position().z});
  dog->UpdateOrientation(Player.Get());
  _sent.push_back({o->transform().Position(), Player ? Apart(at, Player->transform().Position()) : 0, 0,
                   dog->Facing()});
  if (_sent.size() > kKeptSends) _sent.pop_front();
  return dog;
}

}  // namespace game
