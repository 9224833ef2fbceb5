#pragma once
// Follows the rocket: ahead of it by MarginX, and above or below it by MarginY, which the
// triggers at the bends turn over so the camera looks the way the corridor goes.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace game {

class Camera39Controller : public engine::Behaviour {
 public:
  static constexpr const char* PlayerName = "player";

  int LerpValue = 6;
  float MarginX = 2.5f;
  float MarginY = 6;
  engine::Ref<engine::SceneObject> _player;
  bool LeaveYPosition = false;
  float _positionY = 0;

  void Start() override;
  void Update() override;
  void UpdatePositionY(float /*positionY*/) {}
  void InverseMarginY() { MarginY = -MarginY; }
};

}  // namespace game
