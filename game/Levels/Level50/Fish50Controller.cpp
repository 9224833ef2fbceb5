/*
 * Grows a fish from nothing, then lets it move right. Until the growth sequence reaches its
 * callback the collider is off and _shouldMove is false, so the fish touches nothing. After that a
 * limit makes it fade out, and a poison in flight uses it up.
 */
#include "game/Levels/Level50/Fish50Controller.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/Levels/Level50/Poison50Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

void Fish50Controller::CustomStart() {
  transform().SetLocalScale({0, 0, 1});
  if (Collider) Collider->SetEnabled(false);
  if (Renderer) Renderer->SetAlpha(0);
  engine::Ref<SceneObject> self = &sceneObject();
  _grow = engine::Tween::Sequence(this);
  if (Renderer) _grow.Append(engine::Tween::Fade(Renderer.Get(), 1, kGrowSeconds));
  _grow.Join(engine::Tween::Scale(&sceneObject(), {kGrownScale, kGrownScale, 1}, kGrowSeconds));
  _grow.AppendCallback([this, self] {
    if (!self) return;
    if (Collider) Collider->SetEnabled(true);
    _shouldMove = true;
    // Until now the fish rode along under the jet that fired it; without a parent it no longer
    // follows the jet's climbs.
    transform().SetParent(nullptr, true);
    SoundManager::PlayHit1();
  });
}

void Fish50Controller::CustomUpdate() {
  if (!_shouldMove) return;
  Vec3 p = transform().Position();
  p.x += moveSpeed * engine::Time::DeltaTime();
  transform().SetPosition(p);
}

void Fish50Controller::ColliderLimitationLayer(engine::Collider2D& /*other*/) {
  // Switched off first so the fish hits nothing while it fades; it keeps moving, since _shouldMove
  // stays true.
  if (Collider) Collider->SetEnabled(false);
  engine::Ref<SceneObject> self = &sceneObject();
  if (!Renderer) {
    engine::Destroy(&sceneObject());
    return;
  }
  engine::Tween::Fade(Renderer.Get(), 0, kFadeSeconds).OnComplete([self] {
    if (self) engine::Destroy(self.Get());
  });
}

void Fish50Controller::ColliderObjectLayer(engine::Collider2D& other) {
  SceneObject& target = other.sceneObject();
  auto* poison = target.GetComponent<Poison50Controller>();
  if (!poison || target.DestroyRequested()) return;
  // Read before the poison is destroyed. A poison still growing gives false here, and the fish
  // survives.
  const bool flying = poison->CanMove();
  engine::Destroy(&target);
  if (flying) engine::Destroy(&sceneObject());
}

}  // namespace game
