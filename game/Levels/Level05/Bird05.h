#pragma once
// The bird of "Control the bamboo sticks": it flies right by itself and flaps up whenever it
// sinks below its own height, drawn once for the game. Hitting a stick loses (it tumbles head
// down), reaching a star wins.
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

class Bird05 : public BasePlayerController {
 public:
  float jumpForce = 15;
  float minimumY = 0;
  // The range minimumY is drawn from.
  static constexpr float kLowest = -1, kHighest = 0.5f;
  static constexpr int kSparkleOrder = 95;

  // Scene data: the picture once it has hit a stick, and the flap sound (either may be empty).
  engine::SpritePtr HitSprite;
  engine::AudioClipPtr FlapClip;

  void SetupAwake() override;
  void CustomStart() override;
  void CustomUpdate() override;
  void CollisionBadLayer(const engine::Collision2D& collision) override;
  void ColliderGoalLayer(engine::Collider2D& other) override;

  int Flaps() const { return _flaps; }

 private:
  void Flap();
  int _flaps = 0;
  bool _done = false;  // hit a stick or reached a star
};

}  // namespace game
