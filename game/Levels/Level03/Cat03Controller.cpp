/*
 * Adds facing, landings and a failure buzz to the platform cat. The movement hooks set the sign of
 * the x scale and ShouldNotMoveAnimation, which CatAnimation03Controller reads to hold or run the
 * walk cycle. CustomUpdate looks for ground under the feet after the base update and reports new
 * platforms.
 */
#include "game/Levels/Level03/Cat03Controller.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "game/Models/SoundManager.h"

namespace game {

void Cat03Controller::SetupAwake() {
  Player01Controller::SetupAwake();
  // Comes after the base setup, so the child's renderer replaces whatever was chosen there.
  if (Sprite) Renderer = Sprite;
}

void Cat03Controller::CustomStart() {
  // The standing picture, kept to be put back when the walk stops.
  if (Renderer) _normal = Renderer->GetSprite();
  _localScaleX = transform().LocalScale().x;
  IntroductionFlash(nullptr, true, 5);
}

void Cat03Controller::CustomUpdate() {
  Player01Controller::CustomUpdate();
  if (LevelFinished()) return;
  engine::Collider2D* under = GroundUnderFeet();
  // _standing is cleared in the air but _lastLanded is not, so a hop on the same platform makes no
  // second landing.
  _standing = under ? &under->sceneObject() : nullptr;
  // A knock and a puff for each new platform reached, not for every step on the same one.
  if (under && &under->sceneObject() != _lastLanded.Get()) {
    _lastLanded = &under->sceneObject();
    ++_landings;
    Puff();
    SoundManager::PlayHit1();
    SoundManager::VibrateLightImpact();
  }
}

void Cat03Controller::ColliderLimitationLayer(engine::Collider2D& other) {
  // Compared before and after, so only the contact that ends the level buzzes.
  const bool wasOver = LevelFinished();
  Player01Controller::ColliderLimitationLayer(other);
  if (!wasOver && LevelFinished()) SoundManager::VibrateFailure();
}

engine::Collider2D* Cat03Controller::GroundUnderFeet() const {
  const SceneObject* feet = groundCheck.Get();
  if (!feet || ground == 0) return nullptr;
  const Vec3 p = feet->transform().Position();
  return engine::Physics2D::OverlapCircle({p.x, p.y}, groundCheckRadius, ground);
}

// The jump puff of the bouncing cats, here at each landing.
void Cat03Controller::Puff() const {
  if (SmokeJumpAnimation.empty()) return;
  const Vec3 p = transform().Position();
  const float quarter = Renderer ? Renderer->WorldBounds().Size().y / 4 : 0;
  if (!engine::Instantiate(SmokeJumpAnimation, {p.x, p.y - quarter, p.z}, transform().Rotation()))
    engine::LogWarning("Cat03: no puff template '" + SmokeJumpAnimation + "'");
}

// Sets the facing outright instead of flipping it, so repeated calls while tilted change nothing.
void Cat03Controller::Walk(float scaleX) {
  if (LevelFinished()) return;
  _isNoMove = false;
  Vec3 s = transform().LocalScale();
  transform().SetLocalScale({scaleX, s.y, s.z});
  ShouldNotMoveAnimation = false;
}

void Cat03Controller::AdditionalActionMovementLeft() { Walk(_localScaleX); }

void Cat03Controller::AdditionalActionMovementRight() { Walk(-_localScaleX); }

void Cat03Controller::NoMoveAdditionalAction() {
  // Acts once per stop: without this flag the scale would change sign on every call and the cat
  // would flicker.
  if (_isNoMove || LevelFinished()) return;
  _isNoMove = true;
  ShouldNotMoveAnimation = true;
  if (Renderer && _normal) Renderer->SetSprite(_normal);
  Vec3 s = transform().LocalScale();
  transform().SetLocalScale({-s.x, s.y, s.z});
}

}  // namespace game
