/*
 * Turns the ball's collisions into level events. The first landing in a basket marks that basket,
 * hands it the ball's body to hold and then reports the goal to the level; touching the limit ends
 * the level as lost. Both handlers do nothing once the level is finished.
 */
#include "game/Levels/Level40/Ball40Controller.h"

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Levels/Level40/Basket40Controller.h"
#include "game/Levels/Level40/Level40Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

void Ball40Controller::CustomAwake() {
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
    sprite->SetColor({1, 1, 1, 0});
    engine::Tween::Fade(sprite, 1, kAppearSeconds).SetTarget(this);
  }
}

void Ball40Controller::CustomStart() { _level = engine::FindObjectOfType<Level40Controller>(); }

void Ball40Controller::ColliderGoalLayer(engine::Collider2D& coll) {
  Level40Controller* level = _level.Get();
  if (!level || level->IsFinish()) return;
  auto* basket = coll.sceneObject().GetComponentInParent<Basket40Controller>();
  // One goal a basket, however often the ball leaves its goal and falls back in.
  if (!basket || basket->isRemoved || basket->GoalReached) return;
  // Marked and given its cargo before GoalHit, which changes the level's baskets and countdown and
  // may finish the level.
  basket->GoalReached = true;
  basket->Cargo = RigidBody.Get();
  level->GoalHit();
  SoundManager::VibrateLightImpact();
}

void Ball40Controller::ColliderLimitationLayer(engine::Collider2D&) {
  Level40Controller* level = _level.Get();
  if (!level || level->IsFinish()) return;
  level->Finish(false, level->GetHitGoalCount());
}

}  // namespace game
