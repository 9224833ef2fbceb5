#pragma once
// A virtual phone for machines without motion sensors. Something steers it (held keys, a stick,
// a game controller's own motion sensors) and it reports what a phone held upright in portrait
// would: the accelerometer sees the tilt, the gyroscope sees how fast the player is turning.
//
// The two are deliberately not one rigid body. A held key tilts the device gradually and the
// gyroscope reports the turn while the key is held; on release the tilt glides back to level but
// the gyroscope reports no turn back, the way a player on a phone eases it back slowly under the
// game's notice. Otherwise every gyroscope-steered actor would undo its move on release.
#include "engine/core/math.h"
#include "engine/input/sensors.h"

namespace engine {

class SimulatedSensors : public SensorSource {
 public:
  struct Settings {
    // Full steer. 24 degrees is past the last zone and the clamp of the tilt controllers,
    // so a held key reaches their full strength.
    float maxTiltDegrees = 24.0f;
    // Full steer on the gyroscope: 0.6 rad/s is six steps of 0.1 rad/s, as strong as the
    // A and D keys.
    float maxTurnRate = 0.6f;
    float rampSeconds = 0.5f;    // level to full tilt while a key is held
    // A key's turn starts at this share of full at once and ramps from there, so a tap of a
    // single frame still turns a little.
    float tapTurn = 0.25f;
    float returnSeconds = 0.25f;  // full tilt back to level once it is released
    float stickDeadZone = 0.15f;
  };

  // What can steer it. Presence flags follow: a sensor is reported only when something can
  // drive it.
  struct Drivers {
    bool keys = true;
    bool stick = false;
    bool controllerGyroscope = false;
    bool controllerAccelerometer = false;
  };

  SimulatedSensors();
  explicit SimulatedSensors(Settings settings);

  // Inputs for the next Update. Keys: left and right held (both held cancel out).
  void SetKeys(bool left, bool right);
  // Stick x in [-1, 1], negative to the left; applied with the dead zone.
  void SetStick(float x);
  // A game controller's own motion, in the game's units and axes (rad/s; g, gravity's direction).
  // Samples that are not finite are ignored.
  void SetControllerMotion(Vec3 rotationRate, Vec3 acceleration);
  void SetDrivers(Drivers drivers);
  const Drivers& GetDrivers() const { return drivers_; }

  void Update(float unscaledDeltaTime) override;
  const SensorReading& Reading() const override { return reading_; }

  // Tilt steer and turn steer in [-1, 1] (negative = left), as of the last Update.
  float Steer() const { return steer_; }
  float Turn() const { return turn_; }
  float TiltDegrees() const { return steer_ * settings_.maxTiltDegrees; }
  const Settings& GetSettings() const { return settings_; }

 private:
  void UpdatePresence();

  Settings settings_;
  Drivers drivers_;
  int keyTarget_ = 0;
  float keySteer_ = 0;
  float keyTurn_ = 0;
  float stick_ = 0;
  float steer_ = 0;
  float turn_ = 0;
  Vec3 controllerRate_;
  Vec3 controllerAcceleration_{0, -1, 0};
  Quat controllerAttitude_;
  bool warnedTime_ = false, warnedMotion_ = false, warnedStick_ = false;
  SensorReading reading_;
};

}  // namespace engine
