/*
 * Sweeps up what the flyer has passed: a wall contact switches off the whole block and records it
 * on the level as LastDisabledBlock, while an obstacle is destroyed outright.
 */
#include "game/Levels/Level51/Limit51Controller.h"

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "game/Levels/Level51/Level51Controller.h"

namespace game {

void Limit51Controller::CustomStart() {
  _level51Controller = dynamic_cast<Level51Controller*>(LevelController.Get());
  if (!_level51Controller) _level51Controller = engine::FindObjectOfType<Level51Controller>();
}

void Limit51Controller::ColliderLimitationLayer(engine::Collider2D& other) {
  // The collider belongs to one wall, a child of the block, so the parent is what must be switched
  // off; a collider without a parent is ignored.
  engine::Transform* parent = other.transform().Parent();
  if (!parent) return;
  SceneObject& block = parent->sceneObject();
  // Both walls of a block reach the recycler together; the second finds it gone already.
  if (!block.ActiveSelf()) return;
  block.SetActive(false);
  if (Level51Controller* level = _level51Controller.Get()) level->LastDisabledBlock = &block;
}

void Limit51Controller::ColliderObjectLayer(engine::Collider2D& other) { engine::Destroy(&other.sceneObject()); }

}  // namespace game
