#pragma once
// Keeps the control icon of the objective panel alive while the player reads it: the tilt
// phone rocks from side to side, the tap finger (or the desktop's mouse) taps, the desktop's
// keys press right, then left. Runs on real time, because the panel stays up while the newly
// loaded mini-game is frozen.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/sprite.h"

namespace game {

class ControlIconMotion : public engine::Behaviour {
 public:
  enum class Kind { Tilt, Tap, Keys };
  Kind kind = Kind::Tap;
  // Tap: the frames played in turn. Keys: left held, none, right held. Tilt: unused (the
  // still phone rocks).
  std::vector<engine::SpritePtr> frames;
  float period = 1.2f;
  float tiltDegrees = 16;

  void Update() override;
  std::unique_ptr<engine::Component> Clone() const override;

 private:
  double clock_ = 0;
};

}  // namespace game
