#pragma once
// Keeps one view of a split screen showing a whole design area, whatever the shape of its
// viewport: at least its width and height, centred across and standing on its bottom edge, so a
// taller view shows more sky rather than more ground.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace game {

class Level37ViewFit : public engine::Behaviour {
 public:
  engine::Vec2 centre;
  engine::Vec2 design{8, 5};

  void Start() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void Fit();
  std::unique_ptr<engine::Component> Clone() const override;
};

}  // namespace game
