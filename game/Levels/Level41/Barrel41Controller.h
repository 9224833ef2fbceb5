#pragma once
// One barrel of "Barrel cannon". The swinging barrel holds the cannon and fires it on a tap;
// the next one waits above, turned towards it, to catch it.
#include "engine/tween/tween.h"
#include "game/Levels/BasePlayerController.h"
#include "game/Levels/Level41/Level41Controller.h"

namespace game {

class Cannon41Controller;

class Barrel41Controller : public BasePlayerController {
 public:
  static constexpr float kSwingAngle = 75;
  static constexpr float kTurnIn = 0.3f;
  static constexpr float kSwingTime = 0.8f;
  static constexpr float kDestroyDelay = 1.5f;

  bool MustFlash = false;
  bool ShouldFollowCannon = false;
  bool NoAnimationOnStartUp = false;

  engine::Sequence _sequence;
  engine::Sequence _turnIn;  // the turn to the first swing side
  bool _canShot = false;
  engine::Ref<Cannon41Controller> _cannon;
  bool _isReadyDirection = false;
  LookDirection _lookDirection = LookDirection::LookLeft;

  void CustomStart() override;
  void CustomUpdate() override;

  // Fires `cannon` when loaded and swinging; false when the tap did nothing.
  bool Shoot(Cannon41Controller* cannon);
  void SetActive();
  void SetReceiver(Vec3 position);
  void SetPassive();
  bool IsSwinging() const { return _sequence.IsActive() || _turnIn.IsActive(); }
};

}  // namespace game
