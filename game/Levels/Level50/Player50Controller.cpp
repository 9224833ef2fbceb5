/*
 * Tilts the jet, keeps its firing clock and loses the game on contact with an object-layer
 * collider. The base update runs first, then the tilt, then the clock; once the level is finished
 * the tilt still eases but no more fish are fired.
 */
#include "game/Levels/Level50/Player50Controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/Helpers/SceneObjectHelper.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Models/SoundManager.h"

namespace game {

void Player50Controller::CustomUpdate() {
  JetPlayer::CustomUpdate();
  float dt = engine::Time::DeltaTime();
  _tilt += ((IsTouched ? kClimbTilt : kSinkTilt) - _tilt) * std::min(1.0f, 8 * dt);
  if (SceneObject* body = Body.Get()) body->transform().SetLocalEulerAngles({0, 0, _tilt});
  if (LevelController && LevelController->IsFinish()) return;
  _currentTimeShot += dt;
  // A long frame fires one fish, not a burst of them on top of each other.
  if (_currentTimeShot > _minTimeShot) {
    // Carrying the remainder over keeps the beat even: 1.36 leaves 0.01. After a 5 s stall the
    // rest is cut to 1.35, so at most one extra fish follows on the next frame.
    _currentTimeShot = std::min(_currentTimeShot - _minTimeShot, _minTimeShot);
    Shoot();
  }
}

SceneObject* Player50Controller::Shoot() {
  SceneObject* at = ShootPosition ? ShootPosition.Get() : &sceneObject();
  // Made as a child of the jet, so the fish moves with it while growing.
  SceneObject* fish = engine::Instantiate(FishTemplate, at->transform().Position(), engine::Quat{}, &sceneObject());
  if (!fish) {
    engine::LogError("Level50: no fish template '" + FishTemplate + "'");
    return nullptr;
  }
  ++_fired;
  return fish;
}

void Player50Controller::ColliderObjectLayer(engine::Collider2D& other) {
  // Once the level is finished, a further poison cannot end it again.
  if (!LevelController || LevelController->IsFinish()) return;
  SceneObjectHelper::Explosion(transform().Position(), 0.9f);
  SoundManager::PlayExplosion();
  Finish(false, 0);
  engine::Destroy(&other.sceneObject());
  if (Collider) Collider->SetEnabled(false);
  if (SceneObject* body = Body.Get()) body->SetActive(false);
}

}  // namespace game
