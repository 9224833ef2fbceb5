#pragma once
// Scenery cloud that drifts slowly to the left and comes back in on the right.
#include <memory>

#include "engine/core/behaviour.h"

namespace game {

class CloudDrift : public engine::Behaviour {
 public:
  float speed = 0.25f;  // units per second
  float wrapLeft = -12, wrapRight = 12;

  void Update() override;
  std::unique_ptr<engine::Component> Clone() const override;
};

}  // namespace game
