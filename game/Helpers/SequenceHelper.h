#pragma once
// The game's standard entrance for a newly created object: it fades in from transparent while
// growing from a tenth of its size with a slight overshoot, then runs a follow-up.
#include <functional>

#include "engine/tween/tween.h"

namespace engine {
class SceneObject;
}

namespace game {

class SequenceHelper {
 public:
  // Grows to 1.2 in 0.7 s, then calls `callback` (may be empty).
  static void InstantiateWithStyle(engine::SceneObject* sceneObject, std::function<void()> callback);
  static void InstantiateWithStyle(engine::SceneObject* sceneObject, float scale, float time,
                                   std::function<void()> callback);
  // The same; at the end `seq` (may be empty) gets the sequence that ran it and the object.
  static void InstantiateWithStyleAndAction(engine::SceneObject* sceneObject, float scale, float time,
                                            std::function<void(engine::Sequence, engine::SceneObject*)> seq);
};

}  // namespace game
