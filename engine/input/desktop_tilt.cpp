/*
 * Feeds arrow keys and at most one game controller into the simulated sensors. Each Update first
 * checks which controller is connected, then hands stick, motion and key state to the base class,
 * and lets the base class advance last so that it works with this frame's input. The set of
 * drivers tells the base class what the current controller offers and is replaced whenever a
 * controller is taken up or let go.
 */
#include "engine/input/desktop_tilt.h"

#include <string>

#include "engine/core/log.h"

namespace engine {

DesktopTiltSensors::DesktopTiltSensors(const InputState& input) : input_(input) {
  Log("motion sensors: none on this machine; the arrow keys and a game controller tilt a simulated device");
  // Takes up a controller that is already connected. joysticks_ starts at -1, so the first count
  // always differs and the search runs.
  RefreshController();
}

DesktopTiltSensors::~DesktopTiltSensors() { CloseController(); }

bool DesktopTiltSensors::DeviceHasMotionSensors() {
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    SDL_SensorType type = SDL_SensorGetDeviceType(i);
    if (type == SDL_SENSOR_GYRO || type == SDL_SENSOR_ACCEL) return true;
  }
  return false;
}

void DesktopTiltSensors::CloseController() {
  if (controller_) SDL_GameControllerClose(controller_);
  controller_ = nullptr;
  // Withdraws the controller's drivers together with its handle, so the two stay in step.
  SetDrivers({});
}

void DesktopTiltSensors::RefreshController() {
  if (controller_ && !SDL_GameControllerGetAttached(controller_)) {
    Log("game controller unplugged; the arrow keys still tilt the simulated device");
    CloseController();
  }
  int count = SDL_NumJoysticks();
  // Searches only when the joystick count has changed, so a joystick that is no game controller is
  // not tried again every frame.
  if (controller_ || count == joysticks_) return;
  joysticks_ = count;
  for (int i = 0; i < count && !controller_; ++i)
    if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
  if (!controller_) return;

  Drivers d;
  d.stick = true;
  // A sensor counts only if the controller has it and SDL managed to switch it on; controller
  // sensors deliver no data until enabled.
  d.controllerGyroscope = SDL_GameControllerHasSensor(controller_, SDL_SENSOR_GYRO) &&
                          SDL_GameControllerSetSensorEnabled(controller_, SDL_SENSOR_GYRO, SDL_TRUE) == 0;
  d.controllerAccelerometer = SDL_GameControllerHasSensor(controller_, SDL_SENSOR_ACCEL) &&
                              SDL_GameControllerSetSensorEnabled(controller_, SDL_SENSOR_ACCEL, SDL_TRUE) == 0;
  SetDrivers(d);
  // SDL may return null for the name, which must not reach std::string.
  const char* name = SDL_GameControllerName(controller_);
  Log(std::string("game controller '") + (name ? name : "?") + "' tilts the simulated device: stick" +
      (d.controllerGyroscope ? ", gyroscope" : "") + (d.controllerAccelerometer ? ", accelerometer" : ""));
}

void DesktopTiltSensors::Update(float dt) {
  RefreshController();
  bool left = input_.KeyHeld(Keys::Left), right = input_.KeyHeld(Keys::Right);
  if (controller_) {
    left = left || SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    right = right || SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    SetStick(static_cast<float>(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTX)) / 32767.0f);
    const Drivers& d = GetDrivers();
    float g[3] = {0, 0, 0}, a[3] = {0, 0, 0};
    bool haveGyro = d.controllerGyroscope && SDL_GameControllerGetSensorData(controller_, SDL_SENSOR_GYRO, g, 3) == 0;
    bool haveAccel =
        d.controllerAccelerometer && SDL_GameControllerGetSensorData(controller_, SDL_SENSOR_ACCEL, a, 3) == 0;
    // SDL reads the push that holds the controller up, in m/s^2; the game reads gravity's
    // direction, in g. The axes already match a phone held upright.
    Vec3 accel = haveAccel ? Vec3{a[0], a[1], a[2]} / -SDL_STANDARD_GRAVITY : Vec3{0, -1, 0};
    Vec3 rate = haveGyro ? Vec3{g[0], g[1], g[2]} : Vec3{};
    // Motion is passed on only when each enabled sensor gave a reading this frame, so a failed
    // read is not mistaken for zero rotation or an upright pose.
    bool complete = (haveGyro || !d.controllerGyroscope) && (haveAccel || !d.controllerAccelerometer);
    if (complete && (haveGyro || haveAccel)) SetControllerMotion(rate, accel);
  }
  SetKeys(left, right);
  SimulatedSensors::Update(dt);
}

}  // namespace engine
