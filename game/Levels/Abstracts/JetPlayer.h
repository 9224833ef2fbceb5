#pragma once
// A jet that flies to the right at its moveSpeed, climbing while the screen is held and
// sinking when it is let go. Each change of direction restarts the climb or the fall at half
// speed, growing back to full in a second, so the jet eases into its turns.
#include "engine/tween/tween.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

class JetPlayer : public BasePlayerController {
 public:
  // The height limits follow the screen borders once these have been placed.
  static constexpr float kBorderWaitSeconds = 0.5f;
  static constexpr float kTopClearance = 2.5f;
  static constexpr float kRampSeconds = 1.0f;

  bool IsTouched = false;
  float HeightSpeed = 0;  // set in the scene, units per second
  // Set in the scene: how far above the bottom border the jet's centre stops, so a tall jet
  // can be kept whole on screen. 0 lets the centre sink to the border.
  float BottomClearance = 0;
  float _currentHeightSpeed = 0;
  float _maxHeight = 20;
  float _minHeight = -20;
  engine::Sequence _heightSequence;

  void SetisTouched(bool isTouched);
  void CustomStart() override;
  void CustomUpdate() override;

  float CurrentHeightSpeed() const { return _currentHeightSpeed; }

 private:
  void TakeHeightsFromBorders();
};

}  // namespace game
