#pragma once
// The tilt help's phone where the simulated phone stands in for a real one: it leans as the
// player holds the arrow keys, A or D, or pushes a controller's stick, and the key held lights
// up. Left alone for a moment, it shows by itself how: right, level, left, level.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class DesktopTiltDemo : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> Phone;
  engine::Ref<engine::SpriteRenderer> LeftArrow, RightArrow, KeyA, KeyD;
  engine::Ref<engine::SceneObject> StickCap;
  float MaxDegrees = 24;       // the picture's lean at full tilt, as the simulated phone's
  float IdleSeconds = 1.5f;    // untouched this long, it shows by itself
  float StickTravel = 0.16f;   // world units of the stick's cap at full push
  float DemoPeriod = 3.2f;

  void Start() override;
  void Update() override;

  // The lean shown now, in [-1, 1], negative to the left.
  float Shown() const { return shown_; }
  bool Demonstrating() const { return idle_ >= IdleSeconds; }

 private:
  void Light(engine::SpriteRenderer* key, engine::Vec3 rest, bool lit);

  float shown_ = 0;
  float idle_ = 0;
  float demoClock_ = 0;
  engine::Vec3 arrowRest_[2], letterRest_[2], capRest_;
};

}  // namespace game
