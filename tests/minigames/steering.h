#pragma once
// How a scripted player steers a tilt mini-game, shared by the fixtures and winning players.
#include <cmath>

#include "engine/core/math.h"

namespace steering {

enum class Steer {
  Keys,           // A and D (also the desktop's simulated phone)
  Gyroscope,      // a phone turned about its screen's axis
  Accelerometer,  // a phone without a gyroscope, tilted
};

inline const char* Name(Steer s) {
  switch (s) {
    case Steer::Keys: return "keys";
    case Steer::Gyroscope: return "gyroscope";
    default: return "accelerometer";
  }
}

// Every way a player steers, on the device it goes with: the table a tilt mini-game's play
// tests walk through.
struct SteerCase {
  Steer how;
  bool gyroscope;
};
inline constexpr SteerCase kSteering[] = {
    {Steer::Keys, true},            // the desktop, and a phone with a gyroscope, with A and D
    {Steer::Gyroscope, true},       // a phone turned
    {Steer::Accelerometer, false},  // a phone without a gyroscope, tilted
    {Steer::Keys, false},           // A and D on a device without a gyroscope
};

// Gravity as the accelerometer sees it with the device tilted by `degrees` (positive right).
inline engine::Vec3 Gravity(float degrees) {
  const float r = degrees * engine::kDeg2Rad;
  return {std::sin(r), -std::cos(r), 0};
}

}  // namespace steering
