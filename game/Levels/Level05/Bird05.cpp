/*
 * Moves the bird right at a constant speed and keeps it bouncing on a height drawn when it wakes.
 * Gravity pulls it down, the update flaps once it is below that height, and the first stick or
 * star it meets ends the game through _done, which both contact handlers share.
 */
#include "game/Levels/Level05/Bird05.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/flipbook.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Kit/SparkleBurst.h"
#include "game/Models/SoundManager.h"

namespace game {

void Bird05::SetupAwake() {
  BasePlayerController::SetupAwake();
  // Turned around: the picture is flipped to match, so the bird still faces its way.
  Rotate180Degree();
  minimumY = engine::Random().Range(kLowest, kHighest);
  Vec3 p = transform().Position();
  // Starts the bird on the threshold itself, so gravity soon takes it below and sets off the first
  // flap.
  transform().SetPosition({p.x, minimumY, p.z});
}

void Bird05::CustomStart() {
  if (engine::Rigidbody2D* body = RigidBody.Get()) body->SetFreezeRotation(true);
}

void Bird05::CustomUpdate() {
  BaseLevelController* level = LevelController.Get();
  if (level && level->IsFinish()) return;
  transform().Translate({moveSpeed * engine::Time::DeltaTime(), 0, 0});
  if (transform().Position().y < minimumY) Flap();
}

void Bird05::Flap() {
  engine::Rigidbody2D* body = RigidBody.Get();
  if (!body) return;
  // Clears the fall first so that each flap lifts alike: an impulse of 15 on the scene's mass of 2
  // gives 7.5 upwards, whatever the speed before.
  body->SetVelocity({body->Velocity().x, 0});
  body->AddForce({0, jumpForce}, engine::ForceMode2D::Impulse);
  ++_flaps;
  if (SoundManager* sm = SoundManager::Instance.Get(); sm && FlapClip) sm->Play(FlapClip);
}

void Bird05::CollisionBadLayer(const engine::Collision2D&) {
  BaseLevelController* level = LevelController.Get();
  if (_done || (level && level->IsFinish())) return;
  _done = true;
  SoundManager::PlayHit3();
  transform().SetEulerAngles({0, 180, 180});
  // The flipbook has to stop, or its next frame would replace the hit picture.
  if (auto* wings = sceneObject().GetComponent<engine::FlipbookAnimation>()) wings->SetEnabled(false);
  if (Renderer && HitSprite) Renderer->SetSprite(HitSprite);
  Finish(false, 0);
  SoundManager::VibrateHeavyImpact();
}

void Bird05::ColliderGoalLayer(engine::Collider2D& other) {
  BaseLevelController* level = LevelController.Get();
  if (_done || (level && level->IsFinish())) return;
  _done = true;
  SparkleBurst(other.sceneObject().transform().Position(), kSparkleOrder);
  SoundManager::PlayCoin();
  engine::Destroy(&other.sceneObject());
  Finish(true, 0);
  SoundManager::VibrateSuccess();
}

}  // namespace game
