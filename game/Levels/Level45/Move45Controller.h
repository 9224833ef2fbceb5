#pragma once
// What a poison and the goal of "Destroy the poisons" share: each is sent from a point on the
// circle round the cat, grows in there with the game's appear effect, then slides to the
// centre. Either stops where it is once something catches it.
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

class Move45Controller : public BasePlayerController {
 public:
  static constexpr float kAppearSeconds = 1.5f;
  static constexpr float kApproachSeconds = 2.5f;
  static constexpr float kFadeSeconds = 0.5f;

  // The approach (empty until it starts, and once stopped).
  engine::Sequence Sequence;

  void SetupAwake() override;

  // From `from` (world, its z kept): grows in there, then heads for the centre.
  void Send(Vec3 from);
  // Stops the approach where it is; the appear effect, if still running, runs out but sends
  // nothing after it.
  void StopApproach();

  bool Approaching() const { return Sequence.IsActive(); }
  // Its own scale, which the appear effect grows it to (the template's, taken when it woke).
  float OwnScale() const { return _ownScale; }
  // How many times it has been sent (a copy from the pool comes again and again).
  int Sends() const { return _sends; }

 protected:
  // Whether contacts still count: not once the mini-game has ended, nor once caught.
  bool InPlay() const;
  bool _caught = false;

 private:
  void StartMoving(int send);
  float _ownScale = 1;
  int _sends = 0;
};

}  // namespace game
