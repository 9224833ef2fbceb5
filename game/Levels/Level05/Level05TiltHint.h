#pragma once
// Shows which way to tilt before the player first moves the sticks: the tilt icon (the keys on
// a desktop) leans left beside an arrow up, then right beside an arrow down, in turn. It goes
// for good once the sticks have moved, the first pair is passed or the game is over.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace game {

class Level05Controller;

class Level05TiltHint : public engine::Behaviour {
 public:
  engine::Ref<Level05Controller> Level;
  engine::Ref<engine::SceneObject> Icon, Arrow;  // children holding the two pictures
  engine::SpritePtr IconLeft, IconRight;          // the icon leant each way
  float HalfPeriod = 0.7f;                        // seconds on each side
  float Delay = 0.6f;                             // after the start, while the bird appears

  void Start() override;
  void Update() override;
  bool Showing() const { return _showing; }
  bool Done() const { return _done; }

 private:
  void Show(bool on);
  float _time = 0;
  bool _showing = false;
  bool _done = false;
};

}  // namespace game
