/*
 * Makes a fixed set of ground blocks serve as an endless track, using the level controller's
 * LastBlock as the shared record of the right end.
 */
#include "game/Levels/Level15/Limit15Controller.h"

#include "engine/core/scene_object.h"
#include "game/Levels/Level15/Level15Controller.h"

namespace game {

void Limit15Controller::CustomAwake() {
  _level15Controller = dynamic_cast<Level15Controller*>(LevelController.Get());
}

void Limit15Controller::ColliderNPCLayer(engine::Collider2D& coll) {
  Level15Controller* level = _level15Controller.Get();
  if (!level || !level->LastBlock) return;
  SceneObject* block = &coll.sceneObject();
  // Met again before it left: it is already the last one.
  if (block == level->LastBlock.Get()) return;
  Vec3 last = level->LastBlock->transform().Position();
  // Blocks are one unit wide: with the last at x 18, this one goes to 19.
  block->transform().SetPosition({last.x + 1, last.y, last.z});
  level->LastBlock = block;
}

}  // namespace game
