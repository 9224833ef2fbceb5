#pragma once
// Scales a backdrop about the camera so that it covers the whole view on any screen shape,
// never smaller than the scene made it: a 16:9 screen sees the backdrop as drawn.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace game {

class CoverView : public engine::Behaviour {
 public:
  engine::Vec2 size{18, 10};  // the backdrop at scale 1, in world units

  void Start() override { Fit(); }
  void LateUpdate() override;
  void Fit();
  std::unique_ptr<engine::Component> Clone() const override;

 private:
  float baseScale_ = 0;
  float seenAspect_ = 0;
};

}  // namespace game
