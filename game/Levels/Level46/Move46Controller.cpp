#include "game/Levels/Level46/Move46Controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Level46/Level46Layout.h"
#include "game/Levels/Level46/Player46Controller.h"

namespace game {

using engine::Tween;

void Move46Controller::CustomUpdate() {
  // What sinks out of sight keeps falling while it fades.
  if (_swallowedByBody || !_mustFallDown) return;
  transform().Translate({0, -engine::Time::DeltaTime() * moveSpeed, 0});
}

void Move46Controller::ColliderGoalLayer(engine::Collider2D& /*reach*/) {
  if (_gone) return;
  IsSwallowed = true;
  _mustFallDown = false;
  ++_pulls;
  StartPull();
}

void Move46Controller::StartPull() {
  StopPull();
  const Vec3 at = transform().Position();
  const float distance = engine::Vec2{at.x, at.y}.Length();
  if (!(moveSpeed > 0)) engine::LogWarning("Move46Controller: no moveSpeed; pulled in at once");
  const float seconds = moveSpeed > 0 ? distance / moveSpeed : 0;
  engine::Ref<Move46Controller> self = this;
  // At the speed it fell. At the centre it is inside the penguin whatever the colliders said
  // on the way: swallowed.
  _sequence = Tween::Sequence(this)
                  .Append(Tween::Move(&sceneObject(), {0, 0, at.z}, seconds).SetEase(engine::Ease::Linear))
                  .AppendCallback([self] {
                    if (self && self->IsSwallowed) self->Swallow();
                  });
}

void Move46Controller::StopPull() {
  if (_sequence.IsActive()) _sequence.Kill();
  _sequence = {};
}

void Move46Controller::OnTriggerExit2D(engine::Collider2D& other) {
  if (_gone || other.sceneObject().Layer() != Layers().GoalLayer) return;
  IsSwallowed = false;
  _mustFallDown = true;
  ++_drops;
  StopPull();
}

void Move46Controller::ColliderPlayerLayer(engine::Collider2D& /*body*/) {
  // Falling past the penguin is no meal: only what the mouth pulls in.
  if (_gone || !IsSwallowed) return;
  Swallow();
}

void Move46Controller::Swallow() {
  _gone = true;
  _swallowedByBody = true;
  _mustFallDown = false;
  StopPull();
  if (Collider) Collider->SetEnabled(false);
  // Into the beak, shrinking as it fades.
  SceneObject* self = &sceneObject();
  const Vec3 at = transform().Position();
  Vec3 beak{0, level46::kBeakHeight, 0};
  if (auto* penguin = engine::FindObjectOfType<Player46Controller>()) beak = penguin->transform().Rotation().Rotate(beak);
  beak.z = at.z;
  const Vec3 scale = transform().LocalScale();
  engine::Ref<SceneObject> held = self;
  engine::Sequence gone = Tween::Sequence(this).Append(Tween::Move(self, beak, kFadeSeconds));
  gone.Join(Tween::Scale(self, {scale.x * kSwallowedScale, scale.y * kSwallowedScale, scale.z}, kFadeSeconds));
  if (Renderer) gone.Join(Tween::Fade(Renderer.Get(), 0, kFadeSeconds));
  gone.AppendCallback([held] {
    if (held) engine::Destroy(held.Get());
  });
  // The game hears of it only while it is still being played.
  if (!LevelController || !LevelController->IsFinish()) Swallowed();
}

void Move46Controller::ColliderLimitationLayer(engine::Collider2D& /*limit*/) {
  if (_gone) return;
  Leave();
}

void Move46Controller::Leave() {
  _gone = true;
  IsSwallowed = false;
  _mustFallDown = true;
  StopPull();
  if (Collider) Collider->SetEnabled(false);
  engine::Ref<SceneObject> held = &sceneObject();
  auto destroy = [held] {
    if (held) engine::Destroy(held.Get());
  };
  if (Renderer) Tween::Fade(Renderer.Get(), 0, kFadeSeconds).SetTarget(this).OnComplete(destroy);
  else Tween::DelayedCall(kFadeSeconds, destroy).SetTarget(this);
}

}  // namespace game
