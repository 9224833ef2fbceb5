/*
 * Reads the engine's sensor state and hands the tilt controllers values they can use. Samples that
 * are not finite are dropped before they reach a filter or a caller. The filters belong to the
 * caller, while the flags that limit logging are shared by the whole program.
 */
#include "game/Controllers/TiltSensors.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/input.h"
#include "game/Helpers/LoggerHelper.h"

namespace game::tilt {

namespace {
// One line when a run of bad samples begins, not one per frame.
bool Usable(bool finite, bool& inBadRun, const char* sensor) {
  // A good sample ends the run, so the next bad one is logged again.
  if (finite) {
    inBadRun = false;
    return true;
  }
  if (!inBadRun) LoggerHelper::Log(std::string("tilt: ignoring ") + sensor + " readings that are not numbers");
  inBadRun = true;
  return false;
}
bool badAcceleration = false, badRotation = false;
}  // namespace

std::optional<engine::Vec3> Acceleration() {
  engine::Vec3 a = engine::Input::Sensors().Reading().acceleration;
  if (!Usable(std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z), badAcceleration, "accelerometer"))
    return std::nullopt;
  return a;
}

float RotationRateZ() {
  float r = engine::Input::Sensors().Reading().rotationRate.z;
  return Usable(std::isfinite(r), badRotation, "gyroscope") ? r : 0.0f;
}

bool SimulatedDevice() { return engine::Input::Sensors().Reading().simulated.has_value(); }

std::optional<float> SimulatedTurn() {
  const auto& simulated = engine::Input::Sensors().Reading().simulated;
  // Zero counts as no steering, so callers go on to read the rotation rate.
  if (!simulated || !std::isfinite(simulated->turn) || simulated->turn == 0) return std::nullopt;
  return std::clamp(simulated->turn, -1.0f, 1.0f);
}

std::optional<float> AccelerometerAngle(LowPassFilter& filterX, LowPassFilter& filterY, float frameTime) {
  if (!engine::Input::Sensors().Reading().hasAccelerometer) return std::nullopt;
  std::optional<engine::Vec3> a = Acceleration();
  // A zero vector has no direction to take an angle from; returning here leaves both filters as
  // they were.
  if (!a || *a == engine::Vec3{}) return std::nullopt;
  // The components are smoothed rather than the angle, which would jump between 180 and -180.
  float x = filterX.NextStep(frameTime, a->x);
  float y = filterY.NextStep(frameTime, a->y);
  // 0 - y rather than -y: a device lying flat gives +0, not -0, and reads level instead of 180.
  return std::atan2(x, 0.0f - y) * 57.29578f;
}

// 2.5 goes down to 2 because 2 is even; 3.5 goes up to 4 because 3 is odd.
float RoundHalfEven(float value) {
  float down = std::floor(value);
  float rest = value - down;
  if (rest > 0.5f) return down + 1;
  if (rest < 0.5f) return down;
  return std::fmod(down, 2.0f) == 0 ? down : down + 1;
}

}  // namespace game::tilt
