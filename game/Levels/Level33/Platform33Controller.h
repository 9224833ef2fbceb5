#pragma once
// A platform of "Jump": slides sideways by the tilt (the other way when it is a red one) and
// comes back on the far side once it has left the screen; the bottom trigger gives it back to
// the pool.
#include "game/Controllers/SimplePlayerController.h"

namespace game {

class Level33Controller;

class Platform33Controller : public SimplePlayerController {
 public:
  static constexpr float kSpeed = -1.8f;  // per tilt step; negative: against the tilt

  float _halfBoundsX = 0;
  float _halfBoundsY = 0;  // for the out-of-play test
  bool isInversePlatform = false;
  float inverseValue = 1;

  void CustomStart() override;
  void CustomUpdate() override;
  void ColliderBadLayer(engine::Collider2D& other) override;

  void SetInversePlatform(bool inversePlatform);
  // The platform's own collider (not the star's it may carry).
  engine::Collider2D* GetCollider2D() const { return Collider.Get(); }

  // Puts it back on the screen's far side once it has wholly left one side.
  void WrapAround(float left, float right);

 private:
  void GiveBack();
  Level33Controller* Level() const;
};

}  // namespace game
