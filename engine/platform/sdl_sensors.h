#pragma once
// Device motion from SDL: the phone's own gyroscope and accelerometer, or those of a game
// controller that has them. Attitude is integrated from the rotation rate.
#include <SDL.h>

#include "engine/input/sensors.h"

namespace engine {

class SdlSensors : public SensorSource {
 public:
  SdlSensors();
  ~SdlSensors() override;
  void Update(float unscaledDeltaTime) override;
  const SensorReading& Reading() const override { return reading_; }
  // A controller was plugged in or out.
  void RefreshControllers();

 private:
  SDL_Sensor* gyro_ = nullptr;
  SDL_Sensor* accel_ = nullptr;
  SDL_GameController* controller_ = nullptr;
  bool controllerGyro_ = false, controllerAccel_ = false;
  SensorReading reading_;
};

}  // namespace engine
