/*
 * Fades one spike in or out of play, keeping its picture, collider and active state in step. Both
 * directions share one tween, so a new call takes over from a running one. A spike coming from
 * hidden can hurt only when its fade-in ends, and one on its way out can still hurt until its
 * fade-out ends.
 */
#include "game/Levels/Level47/Spike47Controller.h"

#include "engine/core/scene_object.h"

namespace game {

using engine::Tween;

void Spike47Controller::CustomStart() { UpdateOrientation({0, 0, 0}, 90); }

// A spike hidden in the scene has not woken yet: its own components are looked up each time.
engine::Collider2D* Spike47Controller::OwnCollider() const { return sceneObject().GetComponent<engine::Collider2D>(); }
engine::SpriteRenderer* Spike47Controller::OwnSprite() const {
  return sceneObject().GetComponent<engine::SpriteRenderer>();
}

void Spike47Controller::FadeOut() {
  _fade.Kill();
  // A checked reference, in case the spike is destroyed before the fade ends.
  engine::Ref<Spike47Controller> self = this;
  auto gone = [self] {
    if (!self) return;
    if (engine::Collider2D* c = self->OwnCollider()) c->SetEnabled(false);
    self->sceneObject().SetActive(false);
  };
  engine::SpriteRenderer* sprite = OwnSprite();
  if (!sprite) {
    gone();
    return;
  }
  _fade = Tween::Fade(sprite, 0, kFadeOutSeconds).SetTarget(this).OnComplete(gone);
}

void Spike47Controller::FadeIn() {
  _fade.Kill();
  SceneObject& o = sceneObject();
  // An active spike keeps its collider as it is: still on if caught fading out, still off if
  // caught fading in.
  if (!o.ActiveSelf()) {
    // Coming back from hidden: harmless until it is fully there.
    if (engine::Collider2D* c = OwnCollider()) c->SetEnabled(false);
    if (engine::SpriteRenderer* s = OwnSprite()) s->SetAlpha(0);
    o.SetActive(true);
  }
  engine::Ref<Spike47Controller> self = this;
  auto shown = [self] {
    if (!self) return;
    if (engine::Collider2D* c = self->OwnCollider()) c->SetEnabled(true);
  };
  engine::SpriteRenderer* sprite = OwnSprite();
  if (!sprite) {
    shown();
    return;
  }
  _fade = Tween::Fade(sprite, 1, kFadeInSeconds).SetTarget(this).OnComplete(shown);
}

// An inactive parent or a disabled collider is enough to make it harmless, whatever its alpha.
bool Spike47Controller::Harmful() const {
  engine::Collider2D* c = OwnCollider();
  return sceneObject().ActiveInHierarchy() && c && c->Enabled();
}

float Spike47Controller::Alpha() const {
  engine::SpriteRenderer* s = OwnSprite();
  return s ? s->GetColor().a : 1;
}

}  // namespace game
