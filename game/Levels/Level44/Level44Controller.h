#pragma once
// "Avoid the alien dogs": the cat on its hover platform orbits the middle of the screen as the
// device turns. Alien dogs appear at random places, preferably far from the cat, pop in and
// dash straight on; one that touches the cat loses. Surviving the time wins; in the record
// variant there is no time limit and the score is the dogs sent. Dogs come faster and faster.
#include <deque>
#include <string>

#include "engine/core/object.h"
#include "game/Levels/BaseLevelController.h"

namespace game {

class Alien44Controller;

class Level44Controller : public BaseLevelController {
 public:
  static constexpr float kFarFromTheCat = 11;
  static constexpr float kSpeedUpStep = 0.1f;

  Level44Controller() : BaseLevelController("Level44") {}

  float _minTimeSpawn = 1.3f, _maxTimeSpawn = 2;
  float _timeBeforeNextSpawn = 0.5f;
  float _minMinTimeSpawn = 0.4f;
  float _minMaxTimeSpawn = 0.4f;
  int _decreaseMaxTimeAfterSpawnCount = 5;
  int _decreaseMaxTimeAfterSpawnIncreaseValue = 5;
  bool _shouldIncrease2 = false;
  // Set in the scene: the cat (on the "Player" layer) and the dog's template path.
  engine::Ref<SceneObject> Player;
  std::string EnemyTemplate;
  int _maxIteration = 10;

  VariantTable Variants() override;
  void Easy() { Setup(1.3f, 2); }
  void Medium() { Setup(1.2f, 1.9f); }
  void Special() { Setup(1.3f, 2); }

  void CustomUpdate() override;

  // Sends one dog: a place within the borders, far from the cat if it can, then its facing.
  Alien44Controller* SendEnemy();
  // Makes a dog at `at` (its z the template's) and orients it.
  Alien44Controller* SendEnemyAt(Vec3 at);

  // For tests and tools: the latest dogs sent (where, how far from the cat, the interval drawn
  // after it), oldest first; a long record run keeps only the last kKeptSends.
  struct Sent {
    Vec3 at;
    float fromTheCat;
    float interval;
    int facing;
  };
  static constexpr size_t kKeptSends = 512;
  const std::deque<Sent>& SentSoFar() const { return _sent; }

 private:
  void Setup(float minTime, float maxTime);
  Vec3 DrawPlace() const;
  std::deque<Sent> _sent;
};

}  // namespace game
