#pragma once
// Keeps the runner in view: once the runner is less than the margin behind the camera, the
// camera eases towards the point the margin ahead of it.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace game {

class Camera15Controller : public engine::Behaviour {
 public:
  float _margin = 4;
  engine::Ref<engine::SceneObject> _player;

  void Start() override;
  void Update() override;
};

}  // namespace game
