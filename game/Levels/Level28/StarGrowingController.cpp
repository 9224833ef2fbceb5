/*
 * Draws a star's two sizes and its pace once, on start, then swings its scale between them in an
 * endless tween loop.
 */
#include "game/Levels/Level28/StarGrowingController.h"

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"

namespace game {

using engine::Tween;

void StarGrowingController::Start() {
  _seconds = engine::Random().RangeInt(2, 6);
  _startSize = engine::Random().Range(MinSize, MaxSize);
  // With the default limits this lies between 0.11 and 0.275, drawn separately from the start
  // size.
  _grownSize = engine::Random().Range(1.1f * MinSize, 1.1f * MaxSize);
  engine::SceneObject* self = &sceneObject();
  const float z = self->transform().LocalScale().z;
  self->transform().SetLocalScale({_startSize, _startSize, z});
  const auto d = static_cast<float>(_seconds);
  // A pace of 4 seconds makes a cycle of 4 + 0.1 + 4 + 0.1 = 8.2 seconds.
  Tween::Sequence(self)
      .Append(Tween::Scale(self, {_grownSize, _grownSize, z}, d))
      .AppendInterval(0.1f)
      .Append(Tween::Scale(self, {_startSize, _startSize, z}, d))
      .AppendInterval(0.1f)
      .SetLoops(-1);
}

}  // namespace game
