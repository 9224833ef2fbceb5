#pragma once
// What a fish and a poison of "Swallow the fish" share: each falls from the top of the screen;
// inside the mouth's reach it is pulled in to the penguin's centre, and left behind by a turn
// of the mouth it falls again from where it is. Reaching the penguin while pulled in, it is
// swallowed: gone for good, so it can never be counted twice nor come back unseen.
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

class Move46Controller : public BasePlayerController {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kSwallowedScale = 0.3f;

  // The pull to the centre (empty while it falls).
  engine::Sequence _sequence;
  bool IsSwallowed = false;  // inside the reach, being pulled in
  bool _mustFallDown = true;

  void CustomUpdate() override;
  void ColliderGoalLayer(engine::Collider2D& reach) override;
  void ColliderPlayerLayer(engine::Collider2D& body) override;
  void ColliderLimitationLayer(engine::Collider2D& limit) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  // Out of play: swallowed, or sinking out of sight.
  bool Gone() const { return _gone; }
  bool WasSwallowed() const { return _swallowedByBody; }
  // How many times the reach took it in, and let it go.
  int Pulls() const { return _pulls; }
  int Drops() const { return _drops; }

 protected:
  // What swallowing it does to the game.
  virtual void Swallowed() = 0;

 private:
  void StartPull();
  void StopPull();
  void Swallow();
  void Leave();
  bool _gone = false;
  bool _swallowedByBody = false;
  int _pulls = 0, _drops = 0;
};

}  // namespace game
