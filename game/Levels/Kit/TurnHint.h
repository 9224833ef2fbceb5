#pragma once
// The curved double arrow a tilt-steered mini-game shows at its start: it rocks to say "turn",
// and fades away once the player has turned what it points at, or after a while, or at the end.
// Each mini-game derives its own hint to say what is steered (`Angle`) and how the arrow moves.
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BaseLevelController;

struct TurnHintMotion {
  float rockDegrees = 18, rockSeconds = 0.6f;
  float turnedDegrees = 25;  // turned this far: the player knows
  float mostSeconds = 4;
  float appearSeconds = 1, fadeSeconds = 0.4f;
  // Turned is measured from the angle at the start, or from 0 (an actor that starts straight).
  bool fromStart = true;
  // The arrow rocks about this rotation plus the start angle (it follows an actor round), or
  // about its own upright when not set.
  std::optional<float> followStartAngle;
};

class TurnHint : public engine::Behaviour {
 public:
  // Set in the scene: the arrow's sprite (a child).
  engine::Ref<engine::SpriteRenderer> Arrow;

  void Start() override;
  void Update() override;

  bool Leaving() const { return _leaving; }

 protected:
  // The steered angle in degrees, or none once what is steered is gone.
  virtual std::optional<float> Angle() const = 0;
  virtual TurnHintMotion Motion() const { return {}; }

 private:
  void Leave();
  TurnHintMotion _motion;
  float _startAngle = 0;
  float _elapsed = 0;
  bool _leaving = false;
  engine::Ref<BaseLevelController> _level;
};

}  // namespace game
