/*
 * Blocks traffic by zeroing the level's lane timers in every update, until a banana's touch sets
 * them to the minimum interval and removes the star.
 */
#include "game/Levels/Level19/Star19Controller.h"

#include "engine/core/world.h"
#include "game/Levels/Level19/Level19Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

void Star19Controller::CustomStart() { _level19Controller = engine::FindObjectOfType<Level19Controller>(); }

void Star19Controller::CustomUpdate() {
  if (Level19Controller* level = _level19Controller.Get()) level->TimeRoads.fill(0);
}

void Star19Controller::CollisionBadLayer(const engine::Collision2D&) {
  // Two bananas can reach it in one step; the traffic is released once.
  if (taken_) return;
  taken_ = true;
  SoundManager::PlayCoin();
  if (Level19Controller* level = _level19Controller.Get()) level->TimeRoads.fill(level->MinGeneration);
  engine::Transform* parent = transform().Parent();
  // Taking the parent removes the halo beside the star as well.
  engine::Destroy(parent ? &parent->sceneObject() : &sceneObject());
}

}  // namespace game
