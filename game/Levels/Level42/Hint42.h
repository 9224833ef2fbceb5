#pragma once
// Teaches the one control before the first ball lands: a finger (or the mouse on a desktop)
// pressing beside the cat, with the cat's mouth opening in time with it. It goes as soon as the
// player holds the screen, or before the first arrival.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class Level42Controller;
class Player42Controller;

class Hint42 : public engine::Behaviour {
 public:
  static constexpr float kShowSeconds = 1.6f, kBeatSeconds = 0.4f, kFadeSeconds = 0.25f;

  engine::Ref<Level42Controller> Level;
  engine::Ref<Player42Controller> Cat;
  engine::Ref<engine::SpriteRenderer> Plate, Finger;
  engine::SpritePtr FingerUp, FingerDown;

  void Update() override;
  bool Showing() const { return !_gone; }

 private:
  void Go();
  float _time = 0;
  bool _gone = false, _down = false;
};

}  // namespace game
