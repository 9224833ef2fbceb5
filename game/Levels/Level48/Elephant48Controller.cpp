#include "game/Levels/Level48/Elephant48Controller.h"

#include "engine/render/camera.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Tween;

void Elephant48Controller::CustomUpdate() {
  const float dt = engine::Time::DeltaTime();
  if (StopMoving) {
    // Turned head down by the hit, so its own up axis points at the ground.
    transform().Translate(transform().Up() * ((moveSpeed + 1) * dt));
    // Its collider is off, so no limit sees it go: without this it would fall for ever.
    if (HasFallenOutOfSight()) engine::Destroy(&sceneObject());
    return;
  }
  AnimationPlayerController::CustomUpdate();
  const Vec3 side = _goLeft ? transform().Right() * -1.0f : transform().Right();
  transform().Translate(side * (moveSpeed * dt));
}

void Elephant48Controller::ColliderLimitationLayer(engine::Collider2D& /*coll*/) {
  // A second limit on the way out (a corner) must not start a second countdown that the hit
  // could no longer stop.
  if (StopMoving || _sequenceLimit.IsActive()) return;
  engine::Ref<SceneObject> self = &sceneObject();
  _sequenceLimit = Tween::Sequence(self.Get()).AppendInterval(kLimitWaitSeconds);
  if (engine::SpriteRenderer* sprite = Renderer.Get()) _sequenceLimit.Append(Tween::Fade(sprite, 0, kFadeSeconds));
  else _sequenceLimit.AppendInterval(kFadeSeconds);
  _sequenceLimit.AppendCallback([self] {
    if (self) engine::Destroy(self.Get());
  });
}

void Elephant48Controller::Hit() {
  if (StopMoving) return;
  SoundManager::PlayHit();
  SoundManager::VibrateLightImpact();
  if (_sequenceLimit.IsActive()) _sequenceLimit.Kill();
  if (engine::Collider2D* collider = Collider.Get()) collider->SetEnabled(false);
  StopMoving = true;
  if (engine::SpriteRenderer* sprite = Renderer.Get()) {
    // A fade already under way is undone: the player sees the one they hit go down.
    sprite->SetAlpha(1);
    if (HitSprite) sprite->SetSprite(HitSprite);
  }
  const Vec3 p = transform().Position();
  UpdateOrientation({p.x, -10, p.z}, 90);
}

bool Elephant48Controller::HasFallenOutOfSight() const {
  float bottom = -1e9f;
  if (BaseLevelController* level = LevelController.Get(); level && level->GetBorderBottom())
    bottom = level->GetBorderBottom()->transform().Position().y;
  else if (engine::Camera* cam = engine::Camera::Main())
    bottom = cam->transform().Position().y - cam->OrthographicSize();
  const engine::SpriteRenderer* sprite = Renderer.Get();
  const float top = sprite ? sprite->WorldBounds().Max().y : transform().Position().y;
  return top < bottom;
}

}  // namespace game
