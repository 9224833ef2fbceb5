#pragma once
// A poison shot by a UFO: it grows on the UFO, then flies along its own up axis, either at
// where the jet was or straight to the left. A fish cancels it even while it grows, so its
// collider is on from the start; the jet is never near a UFO, so a growing poison cannot
// reach it.
#include "engine/tween/tween.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

class Poison50Controller : public BasePlayerController {
 public:
  static constexpr float kGrowSeconds = 0.6f;
  static constexpr float kGrownScale = 0.8f;
  static constexpr float kFadeSeconds = 1;
  static constexpr float kStraightTargetX = -5;

  engine::Sequence _sequence;
  bool _shouldMove = false;

  void CustomStart() override;
  void CustomUpdate() override;
  void ColliderLimitationLayer(engine::Collider2D& other) override;

  // Half the time it faces `position`, otherwise it aims straight to the left.
  void UpdateOrientationPoison(Vec3 position);
  bool CanMove() const { return _shouldMove; }
  bool AimedAtJet() const { return _aimedAtJet; }

 private:
  bool _aimedAtJet = false;
};

}  // namespace game
