#include "game/Levels/Level03/Cat03Controller.h"

#include "engine/physics/collider2d.h"
#include "game/Models/SoundManager.h"

namespace game {

void Cat03Controller::SetupAwake() {
  Player01Controller::SetupAwake();
  if (Sprite) Renderer = Sprite;
}

void Cat03Controller::CustomStart() {
  if (Renderer) _normal = Renderer->GetSprite();
  _localScaleX = transform().LocalScale().x;
  IntroductionFlash(nullptr, true, 5);
}

void Cat03Controller::CustomUpdate() {
  Player01Controller::CustomUpdate();
  if (LevelIsOver()) return;
  engine::Collider2D* ground = GroundUnderFeet();
  _standing = ground ? &ground->sceneObject() : nullptr;
  // A knock and a puff for each new platform reached, not for every step on the same one.
  if (ground && &ground->sceneObject() != _lastLanded.Get()) {
    _lastLanded = &ground->sceneObject();
    ++_landings;
    Puff();
    SoundManager::PlayHit1();
    SoundManager::VibrateLightImpact();
  }
}

void Cat03Controller::ColliderLimitationLayer(engine::Collider2D& other) {
  const bool wasOver = LevelIsOver();
  Player01Controller::ColliderLimitationLayer(other);
  if (!wasOver && LevelIsOver()) SoundManager::VibrateFailure();
}

void Cat03Controller::Walk(float scaleX) {
  if (LevelIsOver()) return;
  _isNoMove = false;
  Vec3 s = transform().LocalScale();
  transform().SetLocalScale({scaleX, s.y, s.z});
  ShouldNotMoveAnimation = false;
}

void Cat03Controller::AdditionalActionMovementLeft() { Walk(_localScaleX); }

void Cat03Controller::AdditionalActionMovementRight() { Walk(-_localScaleX); }

void Cat03Controller::NoMoveAdditionalAction() {
  if (_isNoMove || LevelIsOver()) return;
  _isNoMove = true;
  ShouldNotMoveAnimation = true;
  if (Renderer && _normal) Renderer->SetSprite(_normal);
  Vec3 s = transform().LocalScale();
  transform().SetLocalScale({-s.x, s.y, s.z});
}

}  // namespace game
