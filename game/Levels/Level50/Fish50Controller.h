#pragma once
// A fish fired by the jet: it grows on the jet's nose, then swims off to the right. It
// destroys the UFO it reaches and flies on; it cancels a poison, and is spent doing so unless
// that poison was still growing on its UFO.
#include "engine/tween/tween.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

class Fish50Controller : public BasePlayerController {
 public:
  static constexpr float kGrowSeconds = 0.6f;
  static constexpr float kGrownScale = 1;  // the art is drawn at its flying size
  static constexpr float kFadeSeconds = 1;

  bool _shouldMove = false;

  void CustomStart() override;
  void CustomUpdate() override;
  void ColliderLimitationLayer(engine::Collider2D& other) override;
  void ColliderObjectLayer(engine::Collider2D& other) override;

 private:
  engine::Sequence _grow;
};

}  // namespace game
