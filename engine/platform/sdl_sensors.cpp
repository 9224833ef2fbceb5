/*
 * Polls motion sensors through SDL and turns them into one reading: rotation rate, integrated
 * attitude, acceleration and gravity. The constructor opens the device's own sensors, then picks a
 * game controller. Update prefers the device's sensors and falls back to the controller's when one
 * is absent or cannot be read. RefreshControllers has to run when a controller comes or goes,
 * because Update does not look for new ones.
 */
#include "engine/platform/sdl_sensors.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

SdlSensors::SdlSensors() {
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    SDL_SensorType type = SDL_SensorGetDeviceType(i);
    if (type == SDL_SENSOR_GYRO && !gyro_) gyro_ = SDL_SensorOpen(i);
    if (type == SDL_SENSOR_ACCEL && !accel_) accel_ = SDL_SensorOpen(i);
  }
  RefreshControllers();
  reading_.hasGyroscope = gyro_ || controllerGyro_;
  reading_.hasAccelerometer = accel_ || controllerAccel_;
  Log(std::string("motion sensors: gyroscope ") + (reading_.hasGyroscope ? "yes" : "no") + ", accelerometer " +
      (reading_.hasAccelerometer ? "yes" : "no"));
}

SdlSensors::~SdlSensors() {
  if (gyro_) SDL_SensorClose(gyro_);
  if (accel_) SDL_SensorClose(accel_);
  if (controller_) SDL_GameControllerClose(controller_);
}

void SdlSensors::RefreshControllers() {
  // A detached controller is closed first so that the search below can replace it. One that is
  // still attached is kept, even if others are plugged in.
  if (controller_ && !SDL_GameControllerGetAttached(controller_)) {
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
  }
  if (!controller_) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (!SDL_IsGameController(i)) continue;
      controller_ = SDL_GameControllerOpen(i);
      if (controller_) break;
    }
  }
  controllerGyro_ = controllerAccel_ = false;
  if (controller_) {
    // SDL leaves controller sensors off until they are enabled, so a sensor counts as present once
    // enabling it has succeeded.
    if (SDL_GameControllerHasSensor(controller_, SDL_SENSOR_GYRO) &&
        SDL_GameControllerSetSensorEnabled(controller_, SDL_SENSOR_GYRO, SDL_TRUE) == 0)
      controllerGyro_ = true;
    if (SDL_GameControllerHasSensor(controller_, SDL_SENSOR_ACCEL) &&
        SDL_GameControllerSetSensorEnabled(controller_, SDL_SENSOR_ACCEL, SDL_TRUE) == 0)
      controllerAccel_ = true;
  }
  reading_.hasGyroscope = gyro_ || controllerGyro_;
  reading_.hasAccelerometer = accel_ || controllerAccel_;
}

void SdlSensors::Update(float dt) {
  float g[3] = {0, 0, 0}, a[3] = {0, 0, 0};
  bool haveGyro = false, haveAccel = false;
  if (gyro_ && SDL_SensorGetData(gyro_, g, 3) == 0) haveGyro = true;
  else if (controllerGyro_ && SDL_GameControllerGetSensorData(controller_, SDL_SENSOR_GYRO, g, 3) == 0) haveGyro = true;
  if (accel_ && SDL_SensorGetData(accel_, a, 3) == 0) haveAccel = true;
  else if (controllerAccel_ && SDL_GameControllerGetSensorData(controller_, SDL_SENSOR_ACCEL, a, 3) == 0)
    haveAccel = true;
  if (haveGyro) {
    reading_.rotationRate = {g[0], g[1], g[2]};
    float rate = reading_.rotationRate.Length();
    // The threshold avoids dividing by a zero rate. At 1 rad/s over 1/60 s the step is about 0.95
    // degrees, applied about the device's own axes.
    if (rate > 1e-6f && dt > 0) {
      Quat step = Quat::AngleAxis(rate * dt * kRad2Deg, reading_.rotationRate / rate);
      reading_.attitude = (reading_.attitude * step).Normalized();
    }
  }
  // Without fresh data the last values stay in place. An upright device at rest gives (0, 9.80665,
  // 0), which becomes (0, -1, 0).
  if (haveAccel) {
    // SDL reports the push that holds the device up, in m/s^2 (+y when upright); the game
    // reads gravity's direction in g, as phone platforms report it (-y when upright).
    reading_.acceleration = Vec3{a[0], a[1], a[2]} / -SDL_STANDARD_GRAVITY;
    reading_.gravity = reading_.acceleration;
  }
}

}  // namespace engine
