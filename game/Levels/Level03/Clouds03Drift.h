#pragma once
// Far clouds behind "Remain visible": they ride with the view but a little slower than the
// platforms rise, so the sinking shows even where no platform is; one that has gone over the
// top comes round again below.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace game {

class Level03Controller;

class Clouds03Drift : public engine::Behaviour {
 public:
  float Parallax = 0.3f;  // of the view's speed
  float Span = 16;        // height of the loop the clouds run round, in units
  std::vector<engine::Ref<engine::SceneObject>> Clouds;  // children of the view

  void Start() override;
  void Update() override;

 private:
  engine::Ref<Level03Controller> _level;
};

}  // namespace game
