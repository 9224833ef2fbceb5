/*
 * Takes a poison out of play in one of two ways. Both contacts first ask InPlay() and then set
 * _caught, so only the first of them counts. A shield hit scores a point and fades the sprite
 * before the object is switched off; a touch on the cat ends the game as lost and passes on the
 * count so far.
 */
#include "game/Levels/Level45/Enemy45Controller.h"

#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Level45/Player45Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Tween;

void Enemy45Controller::ColliderObjectLayer(engine::Collider2D& /*shield*/) {
  if (!InPlay()) return;
  // Caught at once: the body it may touch in the same step no longer counts.
  _caught = true;
  _smashed = true;
  SoundManager::PlayHit();
  if (Collider) Collider->SetEnabled(false);
  StopApproach();
  engine::Ref<Enemy45Controller> self = this;
  auto back = [self] {
    if (!self) return;
    // _caught stays set here and is cleared by the next Send, so a copy waiting in the pool takes
    // no contacts.
    self->_smashed = false;
    self->sceneObject().SetActive(false);
    if (self->Collider) self->Collider->SetEnabled(true);
  };
  if (Renderer) Tween::Fade(Renderer.Get(), 0, kFadeSeconds).SetTarget(this).OnComplete(back);
  else Tween::DelayedCall(kFadeSeconds, back).SetTarget(this);
  if (LevelController) {
    LevelController->IncrementCount();
    SoundManager::VibrationAction(LevelController->GetDefaultHapticType());
  }
}

void Enemy45Controller::ColliderPlayerLayer(engine::Collider2D& /*body*/) {
  if (!InPlay()) return;
  _caught = true;
  SoundManager::PlayThrow();
  if (auto* player = engine::FindObjectOfType<Player45Controller>()) player->Hurt();
  StopApproach();
  Finish(false, LevelController ? LevelController->Count : 0);
  SoundManager::VibrateHeavyImpact();
}

}  // namespace game
