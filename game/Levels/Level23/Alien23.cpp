/*
 * Runs one alien from hidden to shot or landed. CustomStart builds a single sequence that waits,
 * switches the colliders on, fades the sprite in and moves towards the planet. Hit and
 * CollisionBadLayer both kill that sequence, and whichever comes first sets a flag that makes the
 * other do nothing.
 */
#include "game/Levels/Level23/Alien23.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Kit/SparkleBurst.h"
#include "game/Levels/Level23/Pivot23Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Tween;

void Alien23::CustomAwake() {
  _sprite = Renderer;
  // Unseen until its turn comes, and out of reach of the shots until then.
  if (_sprite) _sprite->SetAlpha(0);
  SetCollidersEnabled(false);
}

void Alien23::CustomStart() {
  if (auto* cannon = engine::FindObjectOfType<Pivot23Controller>()) earth = &cannon->sceneObject();
  if (!earth) engine::LogError("Alien23: no planet in the scene; the alien has nowhere to go");
  const Vec3 at = transform().Position();
  if (_sprite) _sprite->SetFlipX(at.x > 0);  // drawn facing right
  // The alien keeps its own depth and takes only x and y from the planet. With no planet the
  // target is its own position, so it stays put.
  const Vec3 to = earth ? Vec3{earth->transform().Position().x, earth->transform().Position().y, at.z} : at;
  SceneObject* self = &sceneObject();
  _moveSequence = Tween::Sequence(self);
  // Delay is read once, here, so it must be set before CustomStart runs.
  _moveSequence.AppendInterval(Delay).AppendCallback([this] {
    _hasAppeared = true;
    if (!_isHit) SetCollidersEnabled(true);
  });
  if (_sprite) _moveSequence.Append(Tween::Fade(_sprite.Get(), 1, kFadeInSeconds));
  else _moveSequence.AppendInterval(kFadeInSeconds);
  // The time is fixed, not the speed: from (12, 3) to a planet at the origin is about 12.4 units
  // in 14 seconds, or 0.9 units a second on average.
  _moveSequence.Append(Tween::Move(self, to, kApproachSeconds));
}

void Alien23::SetCollidersEnabled(bool on) {
  for (engine::Collider2D* c : sceneObject().GetComponentsInChildren<engine::Collider2D>(true)) c->SetEnabled(on);
}

void Alien23::CollisionGoalLayer(const engine::Collision2D& collision) { Hit(collision.otherObject); }

void Alien23::Hit(SceneObject* bullet) {
  // Two shots in one step, or a shot after the landing, count for nothing more.
  if (_isHit || _hasLanded) return;
  _isHit = true;
  SoundManager::PlayHit3();
  SoundManager::VibrateSuccess();
  SetCollidersEnabled(false);
  SceneObject* self = &sceneObject();
  // Left running, the drift would go on setting the position that the shake below also moves.
  _moveSequence.Kill();
  SparkleBurst(transform().Position(), kBurstOrder);
  if (_sprite) Tween::Fade(_sprite.Get(), 0, kHitFadeSeconds).SetTarget(self);
  Tween::ShakePosition(self, 0.5f, 0.5f, 6, 90, true).SetTarget(self).OnComplete([self] { engine::Destroy(self); });
  if (bullet) engine::Destroy(bullet);
  if (LevelController) LevelController->FinishTask(0);
}

void Alien23::CollisionBadLayer(const engine::Collision2D& /*collision*/) {
  if (_isHit || _hasLanded) return;
  _hasLanded = true;
  _moveSequence.Kill();
  // Once the mini-game is decided a landing changes nothing.
  if (!LevelController || LevelController->IsFinish()) return;
  SoundManager::VibrateHeavyImpact();
  LevelController->Finish(false, 0);
  if (SceneObject* planet = earth.Get()) Tween::ShakePosition(planet, 1, 0.5f, 5, 90, true).SetTarget(planet);
}

}  // namespace game
