#pragma once
// The banana wiggles only while it moves; the cars' flip-book runs all the time.
#include "engine/core/math.h"
#include "game/Controllers/AnimationController.h"

namespace game {

class Animation19Controller : public AnimationController {
 public:
  static constexpr float kStillDistance = 0.02f;
  engine::Vec3 _previousPosition{};

  void CustomAnimationStart() override;
  bool ShouldStopAnimation() override;
};

class AnimEnemy19Controller : public AnimationController {};

}  // namespace game
