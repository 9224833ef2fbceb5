#include "game/Levels/Level39/Player39Controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/render/camera.h"
#include "game/Helpers/SceneObjectHelper.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Level39/Camera39Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

void Player39Controller::CustomAwake() {
  if (engine::Camera* camera = engine::Camera::Main())
    _camera39Controller = camera->sceneObject().GetComponent<Camera39Controller>();
  // Angles are kept in (-360, 0]: level flight to the right is -90.
  float z = std::fmod(transform().LocalEulerAngles().z, 360.0f);
  if (z < 0) z += 360;
  CurrentAngle = z - 360;
  _powerCount = static_cast<int>(_power.size()) - 1;
}

void Player39Controller::CustomStart() {
  AnimationPlayerController::CustomStart();
  IntroductionFlash(nullptr, true, 5);
}

bool Player39Controller::Over() const { return LevelController && LevelController->IsFinish(); }

void Player39Controller::CustomUpdate() {
  AnimationPlayerController::CustomUpdate();
  // The steps are per frame; a paused frame (no time passing) must not turn the nose.
  if (engine::Time::DeltaTime() <= 0 || Over()) return;
  // Until the first touch the rocket flies level: left to drop from the first frame, it would
  // hit the floor before a player has found the screen.
  if (_isTouched)
    AddPower();
  else if (_touchedOnce)
    DecreasePower();
  CurrentAngle = std::clamp(CurrentAngle, _minZ, _maxZ);
  const Vec3 r = transform().LocalEulerAngles();
  transform().SetLocalEulerAngles({r.x, r.y, CurrentAngle});
}

void Player39Controller::AddPower() {
  _decreaseCount = 0;
  CurrentAngle += _power[static_cast<size_t>(_addCount)];
  _addCount = std::min(_addCount + 1, _powerCount);
}

void Player39Controller::DecreasePower() {
  _addCount = 0;
  CurrentAngle -= 1.03f * _power[static_cast<size_t>(_decreaseCount)];
  _decreaseCount = std::min(_decreaseCount + 1, _powerCount);
}

void Player39Controller::HandleTouchBegin(int touchFingerId, Vec3 /*touchPosition*/) {
  if (_touchId != -1) return;
  // The finger that opens the pause menu steers nothing.
  if (LevelController && LevelController->PauseHasTheTouch()) return;
  _touchId = touchFingerId;
  _touchedOnce = true;
  StartTouch();
  if (SceneObject* hint = HoldHint.Get(); hint && hint->ActiveSelf()) {
    for (engine::Transform* part : hint->transform().Children()) engine::Tween::KillTarget(&part->sceneObject());
    hint->SetActive(false);
  }
}

void Player39Controller::HandleTouchEnded(int touchFingerId, Vec3 /*touchPosition*/) {
  if (touchFingerId != _touchId) return;
  _touchId = -1;
  EndTouch();
}

void Player39Controller::ColliderNPCLayer(engine::Collider2D& /*other*/) {
  if (_camera39Controller) _camera39Controller->InverseMarginY();
}

void Player39Controller::Crash() {
  if (Over()) return;
  SoundManager::PlayExplosion();
  SoundManager::VibrateHeavyImpact();
  Finish(false, 0);
  SceneObjectHelper::Explosion(transform().Position(), 1);
  if (Renderer) Renderer->SetEnabled(false);
  if (Collider) Collider->SetEnabled(false);
}

void Player39Controller::ColliderObjectLayer(engine::Collider2D& /*other*/) { Crash(); }
void Player39Controller::ColliderBadLayer(engine::Collider2D& /*other*/) { Crash(); }

void Player39Controller::ColliderGoalLayer(engine::Collider2D& other) {
  if (Over()) return;
  SoundManager::PlayCoin();
  SoundManager::VibrateSuccess();
  Finish(true, 0);
  // Pooled: back to its pool rather than destroyed, so the pool never hands out a dead copy.
  other.sceneObject().SetActive(false);
}

}  // namespace game
