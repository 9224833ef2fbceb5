#pragma once
// The dog of "Elephant Hunt": it waits out of sight until the last elephant is down, then pops up
// behind the bushes, plays its happy look once and cheers in a loop.
#include <vector>

#include "engine/render/sprite.h"
#include "game/Controllers/AnimationController.h"

namespace game {

class Dog48Controller : public AnimationController {
 public:
  // The cheering loop that follows the happy look (set in the scene).
  std::vector<engine::SpritePtr> _newSprites;

  void CustomAnimationStart() override;
  void DoSomethingWhenAnimationIsFinished() override;

  bool IsCheering() const { return Loop && !_stopAnimation; }
};

}  // namespace game
