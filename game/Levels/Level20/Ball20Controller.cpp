#include "game/Levels/Level20/Ball20Controller.h"

#include <cmath>

#include "engine/core/time.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Models/SoundManager.h"

namespace game {

void Ball20Controller::CustomAwake() {
  moveSpeed = kSpeed;
  sceneObject().SetName("player");
}

void Ball20Controller::CustomStart() {
  if (!Sprite) return;
  std::vector<engine::SpriteRenderer*> sprites{Sprite.Get()};
  IntroductionFlash(&sprites, true, 5);
}

bool Ball20Controller::Over() const { return !LevelController || LevelController->IsFinish(); }

void Ball20Controller::Turn(float degrees) {
  _currentAngle += degrees;
  // Whole turns change nothing, and a small angle keeps its precision over a long game.
  _currentAngle = std::remainder(_currentAngle, 360.0f);
  transform().SetLocalEulerAngles({0, 0, _currentAngle});
  if (ShouldHandleVibration(transform().Rotation().z, kVibrationStep)) {
    SoundManager::VibrateLightImpact();
    ++_vibrations;
  }
}

void Ball20Controller::CustomUpdate() {
  if (Over()) return;
  const float dt = engine::Time::DeltaTime();
  // Paused or frozen: the ball neither rolls nor turns, whatever the tilt does meanwhile.
  if (!(dt > 0)) return;
  const Vec3 p = transform().Position();
  const Vec3 up = transform().Up();
  transform().SetPosition({p.x + up.x * dt * moveSpeed, p.y + up.y * dt * moveSpeed, p.z});

  if (const float keys = KeyTurn(); keys != 0) {
    // A held key reads as a turning rate on every device: read as a tilt it would swing the
    // ball round at once and hold it there.
    Turn(-keys * kKeyTurnRate * dt);
  } else if (HasGyroscope) {
    if (IsMovementLeft()) Turn(GetCurrentAngleAbsolute() * coefficient * dt);
    else if (IsMovementRight()) Turn(-GetCurrentAngleAbsolute() * coefficient * dt);
  } else {
    // The tilt sets the heading, by the game's frame rather than the real one: a stalled
    // frame would otherwise swing the ball round.
    if (IsMovementLeft()) _currentAngle = NbIteration * kTiltTurn * kTiltFrameSeconds;
    else if (IsMovementRight()) _currentAngle = NbIteration * -kTiltTurn * kTiltFrameSeconds;
    transform().SetLocalEulerAngles({0, 0, _currentAngle});
  }
  if (!std::isfinite(_currentAngle)) {
    _currentAngle = 0;
    transform().SetLocalEulerAngles({0, 0, 0});
  }
}

void Ball20Controller::CollisionBadLayer(const engine::Collision2D&) {
  if (Over()) return;
  SoundManager::PlayThrow();
  Finish(false, 0);
  if (Sprite) FlashSprites({Sprite.Get()}, kFlashes, kFlashDelay, false);
}

void Ball20Controller::CollisionGoalLayer(const engine::Collision2D&) {
  if (Over()) return;
  moveSpeed = 0;
  Finish(true, 0);
}

}  // namespace game
