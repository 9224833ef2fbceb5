/*
 * Destroys its scene object when the bound animation ends; the callback holds a Ref, so nothing
 * happens if this behaviour has gone first.
 */
#include "game/Controllers/DestroyAnimationOnLastFrame.h"

#include "engine/core/world.h"
#include "engine/render/flipbook.h"

namespace game {

void DestroyAnimationOnLastFrame::DestroySceneObject() { engine::Destroy(&sceneObject()); }

void DestroyAnimationOnLastFrame::BindTo(engine::FlipbookAnimation& animation) {
  engine::Ref<DestroyAnimationOnLastFrame> self = this;
  animation.onFinished = [self] {
    if (self) self->DestroySceneObject();
  };
}

}  // namespace game
