#pragma once
// A thing in the game world that answers taps on its collider (or on the collider of one of
// its children). The level controller picks what is under a finger and hands the tap here, so
// mini-games do not write their own ray-cast dispatch:
//
//   TapTarget::Add(cup, [self](const Tap& tap) { if (tap.phase == TouchPhase::Began) ... });
//
// A touch that begins on a target is the target's: the controller's HandleTouchBegin does not
// see it. The lift of that finger comes back to the same target (with `over` telling whether
// the finger is still on it) and to the controller's HandleTouchEnded as well.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/input/input.h"

namespace game {

struct Tap {
  engine::TouchPhase phase = engine::TouchPhase::Began;  // Began or Ended
  int finger = 0;
  engine::Vec3 world;   // where the finger is, in the world
  engine::Vec3 screen;  // the same in screen pixels, origin bottom-left
  bool over = true;     // on the target (always true when it begins)
};

class TapTarget : public engine::Component {
 public:
  std::function<void(const Tap&)> OnTap;

  // Clones of a template keep listening, with the same callback.
  std::unique_ptr<engine::Component> Clone() const override;

  static TapTarget* Add(engine::SceneObject* object, std::function<void(const Tap&)> onTap);
  // The target a picked object belongs to: its own, or the nearest one up its parents.
  // Disabled targets do not count.
  static TapTarget* Of(engine::SceneObject* picked);
};

}  // namespace game
