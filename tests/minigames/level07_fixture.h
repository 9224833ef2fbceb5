#pragma once
// Shared by the Level07 tests: the harness options, the scene's actors, and players who turn,
// lean or hold the desktop's keys.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "game/Levels/Level07/Car07.h"
#include "game/Levels/Level07/Honda07Controller.h"
#include "game/Levels/Level07/Level07Controller.h"
#include "game/Models/SoundManager.h"
#include "game/Testing/MiniGameHarness.h"
#include "steering.h"
#include "tests/support/held.h"

namespace level07test {

using namespace game;
using engine::Vec3;

inline const char* const kVariants[] = {"RandomShootEasy", "RandomShootMedium"};

// The accelerometer alone (the harness's default), or a gyroscope as the sound manager found
// it at the menu (the desktop's simulated phone has one).
enum class Sensor { Accelerometer, Gyroscope };

inline HarnessOptions Options(const std::string& variant, uint64_t seed = 1, Sensor sensor = Sensor::Gyroscope,
                              std::optional<WorldRunContext> run = WorldRunContext{}) {
  HarnessOptions o = HarnessOptions::For("Level07").WithVariant(variant).WithSeed(seed);
  o.worldRun = run;
  if (sensor == Sensor::Gyroscope) o.WithGyroscopeFromTheMenu();
  return o;
}

inline Car07* CarOf() { return engine::FindObjectOfType<Car07>(); }
inline Honda07Controller* ArmOf() { return engine::FindObjectOfType<Honda07Controller>(); }

// The device leaning to the right by `degrees` (negative: left), as the accelerometer sees
// gravity, with the gyroscope turning at `rate` rad/s (negative: clockwise, the hammer down).
inline void Lean(MiniGameHarness& h, float degrees, float rate = 0) {
  h.Tilt(steering::Gravity(degrees), {0, 0, rate});
}

// One frame of a player's input; `strength` in [-1, 1] is how hard they bring the hammer down
// (negative: lift it), 0 to hold the device still.
using Steer = std::function<void(MiniGameHarness&, float)>;

struct Player {
  const char* name;
  Sensor sensor;
  std::function<Steer()> make;
};

// Turns the device clockwise at up to 1.2 rad/s: the turning rate drives the arm.
inline Steer Turning() {
  return [](MiniGameHarness& h, float strength) { Lean(h, 0, -1.2f * strength); };
}
// Leans the device up to 15 degrees: without a gyroscope the tilt sets the arm's angle.
inline Steer Leaning() {
  return [](MiniGameHarness& h, float strength) { Lean(h, 15 * strength); };
}
// The desktop's keys: D brings the hammer down, A lifts it.
inline Steer Keys() {
  return [](MiniGameHarness& h, float strength) {
    h.Key(engine::Keys::D, strength > 0);
    h.Key(engine::Keys::A, strength < 0);
  };
}

inline const Player kPlayers[] = {
    {"turning", Sensor::Gyroscope, Turning},
    {"leaning", Sensor::Accelerometer, Leaning},
    {"keys", Sensor::Gyroscope, Keys},
};

// Steps with `strength` every frame until the game ends or `seconds` pass.
inline void Hold(MiniGameHarness& h, const Steer& steer, float strength, float seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60) && !h.Outcome(); ++i) {
    steer(h, strength);
    h.Step();
  }
}

}  // namespace level07test
