#include "game/Levels/Level12/Level12Player.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Controllers/TiltSensors.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Kit/SparkleBurst.h"
#include "game/Levels/Level12/Level12Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Input;
using engine::Tween;

void Level12Player::CustomStart() {
  GyroscopeController2::CustomStart();
  moveSpeed = kSpeed;
  Place();
  _previousPosition = transform().Position();
  IntroductionFlash(nullptr, true, 1);
}

void Level12Player::CustomUpdate() {
  GyroscopeController2::CustomUpdate();
  if (LevelController && LevelController->IsFinish()) return;
  const float dt = engine::Time::DeltaTime();
  if (const float keys = KeyTurn(); keys != 0) {
    // Read as a turning rate or a tilt, a held key would fling the cat round in a blink.
    _timeCounter -= keys * kKeySpeed * dt;
    _previousNbIteration = NbIteration;
  } else if (HasGyroscope) {
    if (IsMovementLeft()) _timeCounter += GetCurrentAngleAbsolute() * moveSpeed * dt;
    else if (IsMovementRight()) _timeCounter -= GetCurrentAngleAbsolute() * moveSpeed * dt;
  } else {
    // A change of tilt moves the cat by the same amount whatever the frame rate: the real
    // frame time would fling it on a stalled frame.
    if (IsMovementLeft() || IsMovementRight())
      _timeCounter += kTiltFrameSeconds * (_previousNbIteration - NbIteration) * (Direction == 1 ? -kTiltGain : kTiltGain);
    _previousNbIteration = NbIteration;
  }
  if (!std::isfinite(_timeCounter)) _timeCounter = 1.5f;
  // Keep the angle small, so that it never loses precision over a long game.
  _timeCounter = std::remainder(_timeCounter, 2 * engine::kPi);
  Place();
  const Vec3 at = transform().Position();
  if ((at - _previousPosition).Length() > kPulseDistance) {
    SoundManager::VibrateLightImpact();
    ++_pulses;
    _previousPosition = at;
  }
}

void Level12Player::Place() {
  transform().SetPosition(PositionAt(_timeCounter));
  UpdateOrientation({0, 0, 0}, -90);
}

void Level12Player::CollisionBadLayer(const engine::Collision2D& collision) {
  if (!LevelController || LevelController->IsFinish()) return;
  SoundManager::PlayHit3();
  SoundManager::VibrateHeavyImpact();
  Finish(false, 0);
  if (Renderer) Tween::Color(Renderer.Get(), Level12Controller::kBlack, kHitFadeSeconds).SetTarget(Renderer.Get());
  if (collision.otherObject)
    if (auto* ring = collision.otherObject->GetComponent<engine::SpriteRenderer>())
      Tween::Color(ring, Level12Controller::kBlack, kHitFadeSeconds).SetTarget(ring);
}

void Level12Player::ColliderGoalLayer(engine::Collider2D& star) {
  if (!LevelController || LevelController->IsFinish()) return;
  SoundManager::PlayCoin();
  SoundManager::VibrateSuccess();
  SparkleBurst(star.transform().Position(), 120);
  engine::Destroy(&star.sceneObject());
  Finish(true, 0);
}

}  // namespace game
