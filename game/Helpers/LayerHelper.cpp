/*
 * Turns layer names into numbers through the engine's table. An instance looks its names up once,
 * when built, and keeps the results, while the static setters need no instance and look their name
 * up on each call.
 */
#include "game/Helpers/LayerHelper.h"

#include "engine/core/layers.h"
#include "engine/core/scene_object.h"

namespace game {
namespace {
int L(const char* name) { return engine::Layers::NameToLayer(name); }
}  // namespace

LayerHelper::LayerHelper()
    : GroundLayer(L("Ground")),
      PlayerLayer(L("Player")),
      GoalLayer(L("Goal")),
      LimitLayer(L("Limitation")),
      BadLayer(L("Bad")),
      ObjectLayer(L("Object")),
      NPCLayer(L("NPC")),
      ObjectCanOverlap(L("ObjectCanOverlap")),
      BadCannotHitNPC(L("BadCannotHitNPC")),
      BadCannotHitNPCTemp(L("BadCannotHitNPCTemp")),
      CanHitOverlapLayer(L("CanHitOverlap")),
      CanPlayerOverlapLayer(L("CanPlayerOverlap")) {}

// A null object is ignored, so callers may pass the result of a failed search.
void LayerHelper::SetGoalLayer(engine::SceneObject* o) {
  if (o) o->SetLayer(L("Goal"));
}

void LayerHelper::SetBadLayer(engine::SceneObject* o) {
  if (o) o->SetLayer(L("Bad"));
}

}  // namespace game
