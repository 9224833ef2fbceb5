#pragma once
// Slides a tileable strip to the left and wraps it by its period, so that whoever stands on
// it seems to run. Game time: the road stops with the world.
#include <memory>

#include "engine/core/behaviour.h"

namespace game {

class ScrollingStrip : public engine::Behaviour {
 public:
  float speed = 2.5f;   // world units per second
  float period = 1;     // world units after which the strip looks the same again

  void Start() override;
  void Update() override;
  std::unique_ptr<engine::Component> Clone() const override;

 private:
  float originX_ = 0;
  float offset_ = 0;
};

}  // namespace game
