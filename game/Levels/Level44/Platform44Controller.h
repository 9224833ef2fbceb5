#pragma once
// The cat's hover platform of "Avoid the alien dogs": it orbits the middle of the screen as
// the device turns (with a gyroscope by the speed of turning, without one by how far it is
// tilted), the cat standing on it. A held steering key turns it at a steady pace.
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "game/Controllers/GyroscopeController2.h"

namespace game {

class Platform44Controller : public GyroscopeController2 {
 public:
  // Set in the scene: the cat's sprite (a child of the platform) and its faces at the end.
  engine::Ref<engine::SpriteRenderer> Cat;
  engine::SpritePtr Sad, Happy;
  // Degrees a second a held steering key turns it round.
  float KeySpeed = 130;

  float GetClampValue() override { return 30; }

  void CustomStart() override;
  void CustomUpdate() override;

  // The turning value of this frame, before frame time and moveSpeed (degrees, positive
  // counter-clockwise).
  float TurningValue();
  // The platform's angle round the centre (degrees counter-clockwise from +x).
  float OrbitDegrees() const;
  // A dog reached the cat: the sad face and the flashes.
  void Hurt();

 private:
  float _radius = 0;
  float _degrees = -90;
};

}  // namespace game
