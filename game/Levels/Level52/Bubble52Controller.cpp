/*
 * Runs one bubble from being handed out to being burst or losing the game. Initialization starts a
 * sequence that waits, grows and ends in FullyGrown; a tap goes to the level's BurstBubble, which
 * calls Destroy here. Whatever ends the growth early kills _sequence, and the level does so for
 * the active bubbles when the game is decided.
 */
#include "game/Levels/Level52/Bubble52Controller.h"

#include <climits>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "game/Helpers/SceneObjectHelper.h"
#include "game/Levels/Kit/SparkleBurst.h"
#include "game/Levels/Kit/TapTarget.h"
#include "game/Levels/Level52/BubblePop.h"
#include "game/Levels/Level52/Level52Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Tween;

void Bubble52Controller::CustomAwake() {
  _level52Controller = dynamic_cast<Level52Controller*>(LevelController.Get());
  if (!_level52Controller) engine::LogWarning("Bubble52Controller: no Level52Controller in the scene");
  if (!Renderer) engine::LogError("Bubble52Controller: the bubble has no sprite");
  engine::Ref<Bubble52Controller> self = this;
  // The tap goes through the level instead of calling Destroy directly, so its checks for a
  // finished game and an inactive bubble apply. Only the start of a touch counts.
  TapTarget::Add(&sceneObject(), [self](const Tap& tap) {
    if (!self || tap.phase != engine::TouchPhase::Began) return;
    if (Level52Controller* level = self->_level52Controller.Get()) level->BurstBubble(self.Get());
  });
}

void Bubble52Controller::Initialization(bool createStar) {
  _isStar = createStar;
  // A reused bubble may still carry an earlier sequence, which would fight the new one over scale
  // and colour.
  _sequence.Kill();
  SceneObject* self = &sceneObject();
  self->transform().SetLocalScale({kStartScale, kStartScale, 1});
  engine::SpriteRenderer* sprite = Renderer.Get();
  if (sprite) sprite->SetColor(engine::Color::White());
  _sequence = Tween::Sequence(this).AppendInterval(kWaitSeconds);
  // Growth is linear: 3 s after the start, 2.5 of the 5 growing seconds are over and the scale is
  // 0.15 + 0.85 / 2 = 0.575. The full size comes at 5.5 s.
  _sequence.Append(Tween::Scale(self, {1, 1, 1}, kGrowSeconds).SetEase(engine::Ease::Linear));
  if (sprite) _sequence.Join(Tween::Color(sprite, kGrownColor, kGrowSeconds).SetEase(engine::Ease::Linear));
  engine::Ref<Bubble52Controller> ref = this;
  _sequence.AppendCallback([ref] {
    if (ref) ref->FullyGrown();
  });
}

void Bubble52Controller::FullyGrown() {
  Level52Controller* level = _level52Controller.Get();
  if (level && level->IsFinish()) return;
  // The others freeze, so the one that lost it is the one that blinks.
  if (level) level->DestroyAllBubbleSequences();
  Flash();
  // A loss is scored with the bubbles burst so far, or 0 without a level.
  Finish(false, level ? level->Count : 0);
}

void Bubble52Controller::Flash() {
  if (engine::SpriteRenderer* sprite = Renderer.Get()) FlashSprites({sprite}, kFlashes, kFlashDelay, false);
}

void Bubble52Controller::Destroy() {
  // Killed first, so FullyGrown cannot fire for a bubble that has just been burst.
  _sequence.Kill();
  Level52Controller* level = _level52Controller.Get();
  if (level) level->IncrementCount();
  const Vec3 at = transform().Position();
  // Size, colour and order are read before the bubble is switched off, so the droplets match it as
  // it was when burst. World bounds include the current scale, so a half-grown bubble gives a
  // smaller ring.
  const float radius = Renderer ? Renderer->WorldBounds().Size().x / 2 : 0.5f;
  const engine::Color color = Renderer ? Renderer->GetColor() : engine::Color::White();
  const int order = Renderer ? Renderer->SortingOrder() : 0;
  sceneObject().SetActive(false);
  BubblePop(at, radius, color, order);
  if (!_isStar) {
    SoundManager::PlayHit();
    return;
  }
  if (SceneObject* goal = SceneObjectHelper::InstantiateResource(GoalResource, at, nullptr)) {
    // Above every bubble, however many came before.
    if (auto* star = goal->GetComponent<engine::SpriteRenderer>()) star->SetSortingOrder(INT_MAX / 2);
    // It springs out of the bubble, big enough to see at a glance.
    goal->transform().SetLocalScale({0.5f, 0.5f, 1});
    Tween::Scale(goal, {kGoalScale, kGoalScale, 1}, 0.3f).SetEase(engine::Ease::OutBack);
    _goal = goal;
  }
  // One order below the star, which stays in front of its own sparkles.
  SparkleBurst(at, INT_MAX / 2 - 1);
  Finish(true, 0);
  // The remaining bubbles stop where they are after the win; this one is inactive by now and its
  // sequence already killed.
  if (level) level->DestroyAllBubbleSequences();
  SoundManager::PlayCoin();
}

void Bubble52Controller::ColliderObjectLayer(engine::Collider2D& other) {
  Level52Controller* level = _level52Controller.Get();
  // Once the game is finished, further contacts, such as the partner's own report of this pair,
  // change nothing.
  if (!level || level->IsFinish()) return;
  level->DestroyAllBubbleSequences();
  // Both bubbles of the pair blink: the player sees which two met.
  Flash();
  if (auto* partner = other.sceneObject().GetComponent<Bubble52Controller>()) partner->Flash();
  Finish(false, level->Count);
  SoundManager::VibrateLightImpact();
}

}  // namespace game
