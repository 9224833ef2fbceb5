#include "game/Levels/Level44/Platform44Controller.h"

#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Level44/Alien44Controller.h"

namespace game {

namespace {

Vec3 ScreenCentre() {
  if (engine::Camera* c = engine::Camera::Main()) return c->transform().Position();
  return {};
}

}  // namespace

void Platform44Controller::CustomStart() {
  GyroscopeController2::CustomStart();
  StartAnimation = true;
  if (Cat) {
    std::vector<engine::SpriteRenderer*> sprites{Cat.Get()};
    IntroductionFlash(&sprites, true, 1);
  }
  const Vec3 c = ScreenCentre(), at = transform().Position();
  _radius = std::hypot(at.x - c.x, at.y - c.y);
  _degrees = std::atan2(at.y - c.y, at.x - c.x) * engine::kRad2Deg;
}

float Platform44Controller::TurningValue() {
  if (HasGyroscope) {
    if (IsMovementLeft()) return GetCurrentAngleAbsolute();
    if (IsMovementRight()) return -GetCurrentAngleAbsolute();
    return 0;
  }
  if (IsMovementLeft()) return NbIteration * 3 * 0.25f;
  if (IsMovementRight()) return NbIteration * -3 * 0.25f;
  return 0;
}

void Platform44Controller::CustomUpdate() {
  GyroscopeController2::CustomUpdate();
  // The last picture shows how the game ended: a cat that held out cheers.
  if (LevelController && LevelController->IsFinish()) {
    if (Cat && Happy && LevelController->FinishSuccess.value_or(false)) Cat->SetSprite(Happy);
    return;
  }
  const float dt = engine::Time::DeltaTime();
  // Read as a turning rate or a tilt, a held key would fling the cat round at once.
  if (const float keys = KeyTurn(); keys != 0) _degrees -= keys * KeySpeed * dt;
  else _degrees += dt * TurningValue() * moveSpeed;
  if (!std::isfinite(_degrees)) _degrees = -90;
  // Kept as an angle and a radius, so neither drifts over a long record run.
  _degrees = std::remainder(_degrees, 360.0f);
  const Vec3 c = ScreenCentre();
  const float r = _degrees * engine::kDeg2Rad;
  const float z = transform().Position().z;
  transform().SetPosition({c.x + _radius * std::cos(r), c.y + _radius * std::sin(r), z});
}

float Platform44Controller::OrbitDegrees() const { return _degrees; }

void Platform44Controller::Hurt() {
  if (!Cat) return;
  if (Sad) Cat->SetSprite(Sad);
  FlashSprites({Cat.Get()}, Alien44Controller::kFlashes, Alien44Controller::kFlashSeconds, false);
}

}  // namespace game
