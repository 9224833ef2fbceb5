#pragma once
// "Destroy the poisons": the cat sits in the middle of a round island with a shield that turns
// round it as the device turns. Poisons grow in on a circle round it and slide to the middle;
// the shield smashes them (a point each), one that reaches the cat loses. Every so many sends
// the goal comes instead, and catching it wins. Poisons come faster and faster; in the record
// variant no goal ever comes and the score is the poisons smashed.
#include <climits>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/haptics/haptics.h"
#include "game/Controllers/BaseLevelControllerWithPooling.h"

namespace game {

class Goal45Controller;
class Player45Controller;

class Level45Controller : public BaseLevelControllerWithPooling {
 public:
  static constexpr int kPoolSize = 5;
  static constexpr float kMaxTimeSpawnBound = 2;
  static constexpr float kSpeedUpStep = 0.1f;
  static constexpr float kLevelUpStep = 1.5f;

  Level45Controller() : BaseLevelControllerWithPooling("Level45") {}

  float _currentTimeSpawn = 0.5f;
  float _minTimeSpawn = 1, _maxTimeSpawn = 1.2f;
  float _minMinTimeSpawn = 0.25f;
  float _nextTimeSpawn = 0;
  int _spawned = 0;
  int _totalSpawn = 0;
  float _levelUpSpawnCount = 4;
  // Template path of the goal (set in the scene).
  std::string GoalTemplate;
  int _spawnBeforeGoal = 6;
  engine::HapticType _hapticTypes = engine::HapticType::LightImpact;

  VariantTable Variants() override;
  void Special() { Setup(1, 1.2f, INT_MAX, engine::HapticType::None); }
  void Easy() { Setup(1, 1.2f, 6, engine::HapticType::LightImpact); }
  void Medium() { Setup(0.8f, 1, 7, engine::HapticType::LightImpact); }
  void Hard() { Setup(0.75f, 0.95f, 8, engine::HapticType::LightImpact); }

  void CustomStart() override;
  void CustomUpdate() override;
  engine::HapticType GetDefaultHapticType() override { return _hapticTypes; }

  // One send from a random point on the circle: the goal, or a poison from the pool.
  void Send(bool goal);

  // For tests, pilots and tools: the directions sent so far (degrees, counter-clockwise from
  // +x, in sending order, and whether each was the goal), and the goal once sent.
  struct Sent {
    float degrees;
    bool goal;
  };
  const std::vector<Sent>& SentSoFar() const { return _sent; }
  Goal45Controller* Goal() const { return _goal.Get(); }
  Player45Controller* Player() const { return _player.Get(); }

 private:
  void Setup(float minTime, float maxTime, int spawnBeforeGoal, engine::HapticType haptic);
  std::vector<Sent> _sent;
  engine::Ref<Goal45Controller> _goal;
  engine::Ref<Player45Controller> _player;
};

}  // namespace game
