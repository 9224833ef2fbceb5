#pragma once
// The curved arrow that shows which way to tilt: it appears over the runner once the runner
// has waited a moment at the far end of a platform that is not the last, rocks gently, and
// goes as soon as the runner moves on.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace game {

class Runner32Controller;

class Level32TiltHint : public engine::Behaviour {
 public:
  engine::Ref<Runner32Controller> Runner;
  engine::Ref<engine::SceneObject> LastPlatform;  // no hint there: the runner walks to the goal
  float Delay = 0.7f;                             // seconds of waiting before it shows
  engine::Vec3 Offset{1.1f, 1.2f, 0};             // from the runner
  float TopMargin = 0.55f;                        // its centre at least this far below the top edge

  void Update() override;
  bool Showing() const { return _showing; }

 private:
  void Show(bool on);
  float _waited = 0;
  float _phase = 0;
  bool _showing = false;
};

}  // namespace game
