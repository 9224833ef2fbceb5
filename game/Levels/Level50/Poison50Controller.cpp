/*
 * Grows a poison on its UFO, then moves it along its own up axis. The UFO sets the heading once,
 * right after creating it, so the flight is a straight line. The end of the growth sets
 * _shouldMove, which a fish reads through CanMove to decide whether it is used up.
 */
#include "game/Levels/Level50/Poison50Controller.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/Helpers/RandomHelper.h"

namespace game {

void Poison50Controller::CustomStart() {
  transform().SetLocalScale({0, 0, 1});
  if (Collider) Collider->SetEnabled(true);
  if (Renderer) Renderer->SetAlpha(0);
  engine::Ref<SceneObject> self = &sceneObject();
  _sequence = engine::Tween::Sequence(this);
  if (Renderer) _sequence.Append(engine::Tween::Fade(Renderer.Get(), 1, kGrowSeconds));
  _sequence.Join(engine::Tween::Scale(&sceneObject(), {kGrownScale, kGrownScale, 1}, kGrowSeconds));
  _sequence.AppendCallback([this, self] {
    if (!self) return;
    _shouldMove = true;
    // Detached only now, so a growing poison follows its UFO and a flying one does not.
    transform().SetParent(nullptr, true);
  });
}

void Poison50Controller::UpdateOrientationPoison(Vec3 position) {
  _aimedAtJet = RandomHelper::GetRandomBool();
  // The straight shot takes the poison's own height for its target, which makes the flight level.
  if (_aimedAtJet)
    UpdateOrientation(position, 90);
  else
    UpdateOrientation({kStraightTargetX, transform().Position().y, 0}, 90);
}

void Poison50Controller::CustomUpdate() {
  if (!_shouldMove) return;
  transform().SetPosition(transform().Position() + transform().Up() * (moveSpeed * engine::Time::DeltaTime()));
}

void Poison50Controller::ColliderLimitationLayer(engine::Collider2D& /*other*/) {
  // Off before the fade, so a fading poison neither hits the jet nor uses up a fish.
  if (Collider) Collider->SetEnabled(false);
  if (!Renderer) {
    engine::Destroy(&sceneObject());
    return;
  }
  engine::Ref<SceneObject> self = &sceneObject();
  engine::Tween::Fade(Renderer.Get(), 0, kFadeSeconds).OnComplete([self] {
    if (self) engine::Destroy(self.Get());
  });
}

}  // namespace game
