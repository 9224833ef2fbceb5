#pragma once
// The simulated device of a desktop: the arrow keys (and a game controller's d-pad) tilt it
// gradually, a game controller's left stick tilts it as far as it is pushed, and a controller
// with its own gyroscope and accelerometer moves it as the controller moves. Installed by the
// desktop app when the machine has no motion sensors of its own.
#include <SDL.h>

#include "engine/input/input.h"
#include "engine/input/simulated_sensors.h"

namespace engine {

class DesktopTiltSensors : public SimulatedSensors {
 public:
  explicit DesktopTiltSensors(const InputState& input);
  ~DesktopTiltSensors() override;
  DesktopTiltSensors(const DesktopTiltSensors&) = delete;
  DesktopTiltSensors& operator=(const DesktopTiltSensors&) = delete;

  void Update(float unscaledDeltaTime) override;

  // Whether SDL sees the machine's own gyroscope or accelerometer (a phone, a tablet).
  static bool DeviceHasMotionSensors();

 private:
  // Picks up a controller plugged in, lets go of one pulled out.
  void RefreshController();
  void CloseController();

  const InputState& input_;
  SDL_GameController* controller_ = nullptr;
  int joysticks_ = -1;
};

}  // namespace engine
