#pragma once
// The rival in the far lane: it jogs to the right at its own pace, which the cat soon beats.
#include "engine/core/behaviour.h"

namespace game {

class Enemy15Controller : public engine::Behaviour {
 public:
  float MoveSpeed = 2;

  void Update() override;
};

}  // namespace game
