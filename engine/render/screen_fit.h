#pragma once
// Fits the camera it sits on to the screen's aspect ratio and puts the scene's screen borders
// on the visible edges. The game is designed for a 16:9 landscape view of 17.78 x 10 units:
// wider screens see more to the sides, narrower ones more above and below, never less.
// After each fit (and after every resize) the scene's listeners are told.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace engine {

class Camera;

// Implemented by a scene's controller to hear about fits.
class ScreenFitListener {
 public:
  virtual ~ScreenFitListener() = default;
  virtual void LateInitializationFromScreenFit() = 0;
};

class ScreenFit : public Behaviour {
 public:
  float designWidth = 16.0f / 9.0f * 10.0f;
  float designHeight = 10.0f;

  void Start() override { Fit(); }
  void LateUpdate() override;
  // Fits now: camera size, borders, then the listeners.
  void Fit();
  // The visible rectangle of the camera in world units, as last fitted.
  Rect Visible() const { return visible_; }

  std::unique_ptr<Component> Clone() const override;

 private:
  int seenScreenVersion_ = -1;
  Rect visible_;
};

}  // namespace engine
