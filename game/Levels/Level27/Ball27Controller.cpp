/*
 * Answers the ball's contacts: a goal completes a task, a limit loses, and the ground only makes a
 * sound. Each handler does nothing once the level is finished.
 */
#include "game/Levels/Level27/Ball27Controller.h"

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Tween;

void Ball27Controller::CollisionGoalLayer(const engine::Collision2D& collision) {
  // The ball is switched off before FinishTask, so a further goal contact finds it inactive and
  // can't count the same ball twice.
  if (!LevelController || LevelController->IsFinish() || !sceneObject().ActiveSelf()) return;
  SoundManager::PlayCoin();
  sceneObject().SetActive(false);
  EmptyBasket(collision.otherObject);
  FinishTask(0);
}

void Ball27Controller::ColliderLimitationLayer(engine::Collider2D&) {
  if (!LevelController || LevelController->IsFinish()) return;
  Finish(false, 0);
}

void Ball27Controller::CollisionGroundLayer(const engine::Collision2D& collision) {
  if (!LevelController || LevelController->IsFinish()) return;
  const engine::Vec2 v = collision.relativeVelocity;
  // Squares are compared, which spares a root: a velocity of (1.5, 2) gives 6.25, exactly the
  // threshold, and is heard.
  if (v.x * v.x + v.y * v.y >= kThudSpeed * kThudSpeed) SoundManager::PlayHit1();
}

void Ball27Controller::EmptyBasket(SceneObject* goal) {
  if (!goal) return;
  engine::Transform* parent = goal->transform().Parent();
  // A goal without a parent is treated as the basket itself.
  SceneObject* basket = parent ? &parent->sceneObject() : goal;
  engine::Sequence fade = Tween::Sequence(basket);
  for (engine::SpriteRenderer* sprite : basket->GetComponentsInChildren<engine::SpriteRenderer>())
    fade.Join(Tween::Fade(sprite, 0, kBasketFadeSeconds));
  engine::Ref<SceneObject> goalRef = goal, basketRef = basket;
  // This runs half a second later, when either object may be gone, so both are tested again.
  fade.AppendCallback([goalRef, basketRef] {
    if (goalRef) goalRef->SetActive(false);
    if (basketRef)
      for (engine::Collider2D* wall : basketRef->GetComponentsInChildren<engine::Collider2D>()) wall->SetEnabled(false);
  });
}

}  // namespace game
