/*
 * Decides when and from where a poison or the goal is sent. A variant sets the interval range,
 * CustomStart draws the first wait and sets up the pool, and CustomUpdate counts time up, shortens
 * the range as sends add up and calls Send. Send picks a point on the circle and hands the object
 * its start; from there the object moves itself.
 */
#include "game/Levels/Level45/Level45Controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/Levels/Level45/Enemy45Controller.h"
#include "game/Levels/Level45/Goal45Controller.h"
#include "game/Levels/Level45/Level45Layout.h"
#include "game/Levels/Level45/Player45Controller.h"

namespace game {

VariantTable Level45Controller::Variants() {
  return Table(this, {{"Special", &Level45Controller::Special},
                      {"Easy", &Level45Controller::Easy},
                      {"Medium", &Level45Controller::Medium},
                      {"Hard", &Level45Controller::Hard}});
}

void Level45Controller::Setup(float minTime, float maxTime, int spawnBeforeGoal, engine::HapticType haptic) {
  _minTimeSpawn = minTime;
  _maxTimeSpawn = maxTime;
  _spawnBeforeGoal = spawnBeforeGoal;
  _hapticTypes = haptic;
}

void Level45Controller::CustomStart() {
  // Since _currentTimeSpawn starts at 0.5, a first draw of 1.1 means a wait of only 0.6 seconds.
  _nextTimeSpawn = engine::Random().Range(_minTimeSpawn, _maxTimeSpawn);
  InitializationPooling(kPoolSize);
  _player = engine::FindObjectOfType<Player45Controller>();
  if (!_player) engine::LogError("Level45: no Player45Controller in the scene");
}

void Level45Controller::CustomUpdate() {
  // Nothing more comes once the game is decided: the last picture shows why.
  if (IsFinish()) return;
  _currentTimeSpawn += engine::Time::DeltaTime();
  if (_currentTimeSpawn < _nextTimeSpawn) return;
  _currentTimeSpawn = 0;
  _nextTimeSpawn = engine::Random().Range(_minTimeSpawn, _maxTimeSpawn);
  ++_spawned;
  ++_totalSpawn;
  // The threshold goes 4, 5.5, 7, so the range shrinks after 5 sends, then after 6 more, then
  // after 8 more. The wait drawn just above still comes from the old range.
  if (static_cast<float>(_spawned) > _levelUpSpawnCount) {
    _minTimeSpawn = std::clamp(_minTimeSpawn - kSpeedUpStep, _minMinTimeSpawn, kMaxTimeSpawnBound);
    _maxTimeSpawn = std::clamp(_maxTimeSpawn - kSpeedUpStep, _minMinTimeSpawn, kMaxTimeSpawnBound);
    _spawned = 0;
    _levelUpSpawnCount += kLevelUpStep;
  }
  // With _spawnBeforeGoal at 6, sends 6, 12 and so on are the goal. Testing for above zero first
  // keeps the modulo from dividing by zero.
  Send(_spawnBeforeGoal > 0 && _totalSpawn % _spawnBeforeGoal == 0);
}

void Level45Controller::Send(bool goal) {
  const float degrees = engine::Random().Range(0, 360);
  const float r = degrees * engine::kDeg2Rad;
  const float x = level45::kSpawnDistance * std::cos(r), y = level45::kSpawnDistance * std::sin(r);
  // Recorded before the object is made, so a send that fails below is listed too.
  _sent.push_back({degrees, goal});
  if (goal) {
    SceneObject* o = engine::Engine::Get().Instantiate(GoalTemplate);
    auto* g = o ? o->GetComponent<Goal45Controller>() : nullptr;
    if (!g) {
      engine::LogError("Level45: the goal template '" + GoalTemplate + "' has no Goal45Controller");
      if (o) engine::Destroy(o);
      return;
    }
    _goal = g;
    g->Send({x, y, o->transform().Position().z});
    return;
  }
  SceneObject* o = GetObstacle();
  auto* poison = o ? o->GetComponent<Enemy45Controller>() : nullptr;
  if (!poison) {
    engine::LogError("Level45: the poison template '" + Obstacle + "' has no Enemy45Controller");
    if (o) o->SetActive(false);
    return;
  }
  poison->Send({x, y, o->transform().Position().z});
}

}  // namespace game
