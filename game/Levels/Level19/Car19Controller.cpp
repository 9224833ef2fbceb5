/*
 * Drives one vehicle and settles the game when it meets a banana. CustomUpdate applies any
 * remaining spin, then moves along the up axis; the first banana contact either wins, for a star,
 * or loses and starts the spin that CustomUpdate plays out.
 */
#include "game/Levels/Level19/Car19Controller.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/Levels/Level19/Banana19Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

// A starting value; the level assigns a random speed once it has made the vehicle.
void Car19Controller::CustomAwake() { moveSpeed = 5; }

void Car19Controller::CustomUpdate() {
  const float dt = engine::Time::DeltaTime();
  engine::Transform& t = transform();
  if (_spinLeft > 0) {
    // Capped so the last frame can't overshoot: with 0.01 s left, a 0.016 s frame turns 9 degrees.
    const float step = std::min(dt, _spinLeft);
    _spinLeft -= step;
    t.Rotate({0, 0, kSpinDegreesPerSecond * step});
  }
  t.Translate(t.Up() * (moveSpeed * dt));
}

void Car19Controller::CollisionLimitationLayer(const engine::Collision2D&) { engine::Destroy(&sceneObject()); }

void Car19Controller::CollisionBadLayer(const engine::Collision2D& collision) {
  // One vehicle reports one result, even if it touches a second banana.
  if (isHit) return;
  isHit = true;
  if (IsStar) {
    SoundManager::PlayCoin();
    Finish(true, 0);
    engine::Destroy(&sceneObject());
    return;
  }
  if (collision.otherObject) {
    auto* banana = collision.otherObject->GetComponent<Banana19Controller>();
    engine::SpriteRenderer* sprite = banana ? banana->_renderer.Get() : nullptr;
    if (!sprite) sprite = collision.otherObject->GetComponentInChildren<engine::SpriteRenderer>();
    if (sprite) FlashSprites({sprite}, 5, 0.1f, false);
  }
  SoundManager::PlayHit3();
  engine::StartRoutine(this, HitBanana());
}

engine::Routine Car19Controller::HitBanana() {
  // The spin lasts 0.6 to 1.2 s, which is 540 to 1080 degrees.
  Finish(false, 0);
  // Turned by the frame's time in CustomUpdate, so it spins as far at any frame rate.
  _spinLeft = engine::Random().Range(0.6f, 1.2f);
  co_return;
}

}  // namespace game
