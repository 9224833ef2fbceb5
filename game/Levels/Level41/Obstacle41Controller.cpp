/*
 * Sends an object back and forth along a level line for as long as its tween runs, mirroring its
 * picture at each end. Reach and first heading are drawn once.
 */
#include "game/Levels/Level41/Obstacle41Controller.h"

#include "engine/core/random.h"
#include "game/Helpers/RandomHelper.h"

namespace game {

using engine::Tween;

void Obstacle41Controller::Initialization(float x, float y) {
  const float d = static_cast<float>(engine::Random().RangeInt(7, 10));
  const bool headsRight = RandomHelper::GetRandomBool();
  // With x = 2 and d = 8, heading right runs from -6 to 10; heading left swaps the ends.
  _from = headsRight ? x - d : x + d;
  _to = headsRight ? x + d : x - d;
  SceneObject* self = &sceneObject();
  auto flip = [this] {
    Vec3 s = transform().LocalScale();
    transform().SetLocalScale({-s.x, s.y, s.z});
  };
  // The art faces right.
  if (!headsRight) flip();
  transform().SetPosition({_from, y, 0});
  _sequence = Tween::Sequence(this);
  _sequence.Append(Tween::MoveX(self, _to, kLegTime).SetEase(engine::Ease::Linear))
      .AppendCallback(flip)
      .Append(Tween::MoveX(self, _from, kLegTime).SetEase(engine::Ease::Linear))
      .AppendCallback(flip)
      .SetLoops(-1);
}

}  // namespace game
