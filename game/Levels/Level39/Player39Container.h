#pragma once
// The carrier the rocket sits in: it flies right at a steady speed and climbs or dives as the
// rocket's nose points.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace game {

class BaseLevelController;
class Player39Controller;

class Player39Container : public engine::Behaviour {
 public:
  engine::Ref<game::Player39Controller> Player39Controller;
  float _moveSpeed = 4;

  void Start() override;
  void Update() override;
  // Climb rate in units per second: level at -90 degrees.
  float GetX() const;

 private:
  engine::Ref<BaseLevelController> _level;  // a finished rocket stops where it is
};

}  // namespace game
