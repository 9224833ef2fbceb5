#pragma once
// A dog of the cat's line: it faces whatever it follows (the cat, or the dog ahead) and trots
// after it, standing still while it is no further than a little more than it started.
#include "game/Levels/BasePlayerController.h"

namespace game {

class Zombie43Controller : public BasePlayerController {
 public:
  static constexpr float kSlack = 1.1f;  // how much further than at the start before it moves

  engine::Ref<SceneObject> WayPoint;  // set in the template
  float _currentDistance = 0;         // closer than this it stands
  float _currentDistanceTemp = 0;     // the distance it started at
  float TranslationSpeed = 0;         // how far it moved this frame

  void CustomStart() override;
  void UpdateOrientationAndMove2(float angleOffset, float speed, float time);
};

}  // namespace game
