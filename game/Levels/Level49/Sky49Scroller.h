#pragma once
// Slides the background strip to the left: the jet stays near the left edge, so the sky and
// the hills going by are what shows it flying.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace game {

class BaseLevelController;

class Sky49Scroller : public engine::Behaviour {
 public:
  float Speed = 2.5f;  // units per second, slower than the stars: the hills are far away
  void Start() override;
  void Update() override;

 private:
  engine::Ref<BaseLevelController> _level;  // the strip stops with the mini-game
};

}  // namespace game
