#pragma once
// One spike on the inside of the rim, a child of the ring. Touching it loses. The level hides
// and shows spikes by fading them: a spike being shown is harmless until it is fully there, a
// spike being hidden stays harmful until it is gone.
#include "engine/tween/tween.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

class Spike47Controller : public BasePlayerController {
 public:
  static constexpr float kFadeOutSeconds = 0.5f;
  static constexpr float kFadeInSeconds = 2;

  void CustomStart() override;

  // Fades it out; once gone, its collider is off and it is deactivated.
  void FadeOut();
  // Activates it and fades it in; its collider comes on once it is fully shown. A spike that is
  // already shown and harmful stays so.
  void FadeIn();

  // Active with its collider on: touching it now loses.
  bool Harmful() const;
  float Alpha() const;

 private:
  engine::Collider2D* OwnCollider() const;
  engine::SpriteRenderer* OwnSprite() const;
  // One fade at a time: a later one replaces it, so a fade that was overtaken never switches
  // the collider or the object behind the newer one's back.
  engine::Tween _fade;
};

}  // namespace game
