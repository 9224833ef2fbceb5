#pragma once
// The curved double arrow over the hammer's head at the start of "Hit the dogs": it shows that
// the hammer swings both ways. It comes in once the hammer has grown out of its hub, pulses,
// and fades away for good as soon as the player has swung the hammer a little (or the game
// ends).
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace game {

class Player31Controller;

class SwingHint31 : public engine::Behaviour {
 public:
  static constexpr float ShowAfterSeconds = 1;  // the hammer's introduction
  static constexpr float FadeInSeconds = 0.3f;
  static constexpr float FadeOutSeconds = 0.25f;
  // Degrees of swing that show the player has found the control.
  static constexpr float SwungDegrees = 8;

  engine::Ref<Player31Controller> Arm;  // set in the scene

  void Start() override;
  void Update() override;

  bool Leaving() const { return _leaving; }

 private:
  void Leave();
  bool _leaving = false;
  engine::Sequence _show, _pulse;
};

}  // namespace game
