#pragma once
// The arrow that bobs over the car until the hammer first strikes it, so a player sees at once
// what to aim at.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace game {

class Car07;
class BaseLevelController;

class Hint07Controller : public engine::Behaviour {
 public:
  engine::Ref<Car07> Car;
  engine::Ref<BaseLevelController> Level;
  float Amplitude = 0.15f;  // units up and down
  float Speed = 6;          // radians a second

  void Start() override;
  void Update() override;
  bool Showing() const { return _showing; }

 private:
  float _phase = 0;
  float _startHp = 0;
  float _baseY = 0;
  bool _showing = true;
};

}  // namespace game
