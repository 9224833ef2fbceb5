/*
 * Carries the ball back and forth along x and turns its contacts into play. While the level runs,
 * each frame moves the ball, then checks that the step has not taken it past the rim. That check
 * and the rim contacts both end in Bounce, where Level47Controller is asked for new spikes and the
 * next star. A spike finishes the level, and a star is reported through StarHit.
 */
#include "game/Levels/Level47/Ball47Controller.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/Levels/Kit/SparkleBurst.h"
#include "game/Levels/Level47/Circle47Controller.h"
#include "game/Levels/Level47/Level47Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Tween;

void Ball47Controller::CustomStart() {
  _level47Controller = engine::FindObjectOfType<Level47Controller>();
  if (!_level47Controller) engine::LogError("Level47: the ball found no Level47Controller");
}

bool Ball47Controller::InPlay() const { return !(LevelController && LevelController->IsFinish()); }

void Ball47Controller::CustomUpdate() {
  // The last picture shows where it ended.
  if (!InPlay()) return;
  const float step = moveSpeed * engine::Time::DeltaTime();
  Vec3 p = transform().Position();
  p.x += _moveLeft ? -step : step;
  transform().SetPosition(p);
  KeepInside();
}

// Measures the ball's centre, not its edge, so ordinary contacts are left to
// CollisionLimitationLayer. Does nothing while the ring has no radius.
void Ball47Controller::KeepInside() {
  Circle47Controller* ring = _level47Controller ? _level47Controller->CircleController.Get() : nullptr;
  if (!ring || !(ring->RimRadius() > 0)) return;
  const Vec3 centre = ring->transform().Position();
  Vec3 p = transform().Position();
  const float x = p.x - centre.x, y = p.y - centre.y;
  const float r = ring->RimRadius();
  if (x * x + y * y <= r * r) return;
  // Through the rim in one frame: put it back on the inside as if it had bounced there.
  const float inside = std::sqrt(std::max(0.0f, r * r - y * y)) - 0.01f;
  // Keeps y and solves the circle for x: with a radius of 6.25 and y level with the centre, a ball
  // at 7 goes back to 6.24.
  p.x = centre.x + (x > 0 ? inside : -inside);
  transform().SetPosition(p);
  engine::Log("Level47: the ball passed the rim in one frame; it bounces there");
  // Set from the side, not flipped, so a contact reported for the same rim finds the ball already
  // heading in and does not bounce it twice.
  _moveLeft = x > 0;
  SoundManager::PlayJump();
  Bounce();
}

void Ball47Controller::CollisionLimitationLayer(const engine::Collision2D& /*collision*/) {
  if (!InPlay()) return;
  // The rim is round: the bounce sends it back towards the centre, whichever way it was going.
  Circle47Controller* ring = _level47Controller ? _level47Controller->CircleController.Get() : nullptr;
  const float centreX = ring ? ring->transform().Position().x : 0;
  const bool rightOfCentre = transform().Position().x > centreX;
  // Already heading back in: it met the rim again before it was clear of it.
  if (_moveLeft == rightOfCentre) return;
  SoundManager::PlayJump();
  _moveLeft = !_moveLeft;
  Bounce();
}

void Ball47Controller::Bounce() {
  ++_bounces;
  if (Level47Controller* level = _level47Controller.Get()) {
    if (level->GetCompletedCount() > 0) level->DisableAndEnableSpikes();
    if (level->CheckMustInstantiateNewStar()) {
      level->InstantiateStar();
      // Cleared once the star is asked for, or every later bounce would add another.
      level->_mustInstantiateNewStar = false;
    }
  }
  // A bounce during the last spin replaces it, and the new angle is drawn around the one reached
  // so far.
  _spin.Kill();
  const Vec3 e = transform().LocalEulerAngles();
  const float z = engine::Random().Range(e.z - kSpinDegrees, e.z + kSpinDegrees);
  _spin = Tween::LocalRotate(&sceneObject(), {e.x, e.y, z}, kSpinSeconds).SetTarget(this);
}

void Ball47Controller::CollisionBadLayer(const engine::Collision2D& /*collision*/) {
  if (!InPlay()) return;
  SoundManager::PlayHit();
  SoundManager::VibrateHeavyImpact();
  if (Renderer) FlashSprites({Renderer.Get()}, kFlashes, kFlashSeconds, false);
  Finish(false, 0);
}

void Ball47Controller::ColliderGoalLayer(engine::Collider2D& star) {
  if (!InPlay() || !star.Enabled()) return;
  SoundManager::PlayCoin2();
  // Off at once: the star stays in the scene for its half-second fade, and the Enabled test above
  // keeps it from counting again.
  star.SetEnabled(false);
  SceneObject* o = &star.sceneObject();
  engine::Ref<SceneObject> held = o;
  auto gone = [held] {
    if (held) engine::Destroy(held.Get());
  };
  if (auto* sprite = o->GetComponent<engine::SpriteRenderer>()) {
    SparkleBurst(o->transform().Position(), sprite->SortingOrder() + 1);
    Tween::Fade(sprite, 0, kStarFadeSeconds).SetTarget(o).OnComplete(gone);
  } else {
    gone();
  }
  if (Level47Controller* level = _level47Controller.Get()) level->StarHit();
}

}  // namespace game
