/*
 * Fades a basket in and out, slides it between the screen borders and carries the scored ball
 * along. Each frame CustomUpdate picks a direction, Drive moves the basket and Grip gives the ball
 * the same sideways speed. Display keeps its fade in Sequence, so that the level can complete it
 * and RemoveCollider can kill it. RemoveCollider is the end of a basket: it stops the slide, frees
 * the ball and destroys the object after the fade.
 */
#include "game/Levels/Level40/Basket40Controller.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Level40/Level40Layout.h"

namespace game {

using engine::Tween;

namespace {
engine::SpriteRenderer* SpriteOf(const engine::Ref<SceneObject>& o) {
  return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

void Basket40Controller::CustomAwake() {
  _horizontal = SpriteOf(BorderHorizontal);
  _verticalL = SpriteOf(BorderVerticalL);
  _verticalR = SpriteOf(BorderVerticalR);
  for (engine::SpriteRenderer* s : {_horizontal.Get(), _verticalL.Get(), _verticalR.Get()})
    if (s) s->SetColor({1, 1, 1, 0});
}

void Basket40Controller::Display() {
  Sequence = Tween::Sequence(this);
  for (engine::SpriteRenderer* s : {_horizontal.Get(), _verticalL.Get(), _verticalR.Get()})
    if (s) Sequence.Join(Tween::Fade(s, 1, kFadeInSeconds));
}

void Basket40Controller::DisplayStar() {
  if (engine::SpriteRenderer* s = SpriteOf(Star)) s->SetColor(engine::Color::White());
}

bool Basket40Controller::StarShown() const {
  engine::SpriteRenderer* s = SpriteOf(Star);
  return s && s->GetColor().a > 0.5f;
}

// Eases moveSpeed to the new value over the given time and also fades the basket in, so a caller
// needs no Display of its own.
void Basket40Controller::UpdateMoveSpeed(float newSpeed, float time) {
  if (!std::isfinite(newSpeed) || !std::isfinite(time)) return;
  ShouldMove = true;
  Tween::To(this, [this] { return moveSpeed; }, [this](float v) { moveSpeed = v; }, newSpeed, time);
  Display();
}

void Basket40Controller::RemoveCollider() {
  if (isRemoved) return;
  isRemoved = true;
  ShouldMove = false;
  Drive(0);
  for (engine::Collider2D* c : sceneObject().GetComponentsInChildren<engine::Collider2D>(true)) c->SetEnabled(false);
  // A fade-in still running would pull the alphas up against the fade-out.
  if (Sequence.IsActive()) Sequence.Kill();
  engine::Sequence fade = Tween::Sequence(this);
  for (engine::SpriteRenderer* s : {_horizontal.Get(), _verticalL.Get(), _verticalR.Get(), SpriteOf(Star)})
    if (s) fade.Join(Tween::Fade(s, 0, kFadeOutSeconds));
  // Held as a Ref and tested when the fade ends, as the object may be gone by then.
  engine::Ref<SceneObject> self = &sceneObject();
  fade.AppendCallback([self] {
    if (self) engine::Destroy(self.Get());
  });
}

void Basket40Controller::CustomUpdate() {
  SceneObject* right = LevelController ? LevelController->GetBorderRight() : nullptr;
  SceneObject* left = LevelController ? LevelController->GetBorderLeft() : nullptr;
  if (!ShouldMove || !right) {
    Drive(0);
    return;
  }
  const float x = transform().Position().x;
  // With the right border at x = 8.9 the basket turns back past 6.9. Between the two margins
  // DirectionRight keeps its value.
  if (x > right->transform().Position().x - kBorderMargin) DirectionRight = false;
  else if (left && x < left->transform().Position().x + kBorderMargin) DirectionRight = true;
  Drive(DirectionRight ? moveSpeed : -moveSpeed);
  Grip(DirectionRight ? moveSpeed : -moveSpeed);
}

void Basket40Controller::Grip(float velocityX) {
  engine::Rigidbody2D* ball = Cargo.Get();
  if (!ball || isRemoved || !ball->Simulated()) return;
  const engine::Vec2 at = ball->Position();
  const engine::Vec3 p = transform().Position();
  const float dx = at.x - p.x, dy = at.y - p.y;
  // Measured from the basket's position: a ball below it, beside it or higher than the walls plus
  // its own radius is no longer held.
  if (std::abs(dx) > level40::kBasketInnerHalfWidth || dy < 0 || dy > level40::kWallHeight + level40::kBallRadius)
    return;
  // Only the sideways speed is set; falling and settling stay with the physics.
  ball->SetVelocity({velocityX, ball->Velocity().y});
}

void Basket40Controller::Drive(float velocityX) {
  engine::Rigidbody2D* body = RigidBody.Get();
  if (body && body->Simulated() && body->BodyType() == engine::RigidbodyType2D::Kinematic) {
    body->SetVelocity({velocityX, 0});
    return;
  }
  // Not in the simulation (yet): moved by hand, the way the body would.
  if (velocityX != 0) {
    engine::Vec3 p = transform().Position();
    transform().SetPosition({p.x + velocityX * engine::Time::DeltaTime(), p.y, p.z});
  }
}

}  // namespace game
