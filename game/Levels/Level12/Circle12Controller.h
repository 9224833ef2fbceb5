#pragma once
// Turns a ring of "Avoid the shrinking rings" a fixed step every frame, left or right.
#include "engine/core/behaviour.h"

namespace game {

class Circle12Controller : public engine::Behaviour {
 public:
  static constexpr float kStepDegrees = 0.5f;  // per frame, not per second
  bool _rotate = false;
  bool _isRotateLeft = false;

  void SetRotate(bool isRotateLeft) {
    _rotate = true;
    _isRotateLeft = isRotateLeft;
  }
  void Update() override;
};

}  // namespace game
