#pragma once
// An alien dog of "Avoid the alien dogs": made at a random place, turned towards the cat (or
// elsewhere), it pops in and then dashes straight on along its own x axis. Touching the cat
// loses the game; a limit round the screen takes it away.
#include "game/Levels/BasePlayerController.h"

namespace game {

class Alien44Controller : public BasePlayerController {
 public:
  static constexpr float kPopSeconds = 0.5f;
  static constexpr float kPopScale = 0.5f;
  static constexpr float kSpeed = 5;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr int kFlashes = 5;
  static constexpr float kFlashSeconds = 0.1f;

  float _timeBeforeCollisionPossible = 0.6f;

  void SetupAwake() override;
  void CustomUpdate() override;

  using BasePlayerController::UpdateOrientation;
  // Turns it to face the cat (or elsewhere, by a draw), upright, and starts its pop-in.
  void UpdateOrientation(SceneObject* player);
  // The facing drawn by the last UpdateOrientation (1 to 13) and the offset r drawn with 9 and 10.
  int Facing() const { return _facing; }
  int Offset() const { return _offset; }
  bool Leaving() const { return _leaving; }
  // Seconds since it was made (it pops in for the first kPopSeconds).
  float Age() const { return _age; }

  void ColliderLimitationLayer(engine::Collider2D& limit) override;
  void ColliderPlayerLayer(engine::Collider2D& cat) override;
  // A limit it already touched while it could not take one yet: reported only as a stay.
  void OnTriggerStay2D(engine::Collider2D& other) override;

 private:
  void Leave();
  int _facing = 0;
  int _offset = 0;
  bool _leaving = false;
  float _age = 0;
};

}  // namespace game
