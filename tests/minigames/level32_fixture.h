#pragma once
// Shared by the Level32 tests: the harness options, the scene's actors, and players who tilt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/Levels/Level32/Level32Controller.h"
#include "game/Levels/Level32/Level32Layout.h"
#include "game/Levels/Level32/Platform32Controller.h"
#include "game/Levels/Level32/Runner32Controller.h"
#include "game/Models/SoundManager.h"
#include "game/Testing/MiniGameHarness.h"
#include "steering.h"
#include "tests/support/held.h"

namespace level32test {

using namespace game;
using engine::Vec3;

inline const char* const kVariants[] = {"Tutorial", "Easy"};

// How the device is read: the accelerometer alone (the harness's default: no gyroscope when
// the scene starts), or a gyroscope as the sound manager found it at the menu.
enum class Sensor { Accelerometer, Gyroscope };

inline HarnessOptions Options(const std::string& variant, uint64_t seed = 1, Sensor sensor = Sensor::Accelerometer,
                              std::optional<WorldRunContext> run = WorldRunContext{}) {
  HarnessOptions o = HarnessOptions::For("Level32").WithVariant(variant).WithSeed(seed);
  o.worldRun = run;
  if (sensor == Sensor::Gyroscope) o.WithGyroscopeFromTheMenu();
  return o;
}

inline Runner32Controller* RunnerOf() { return engine::FindObjectOfType<Runner32Controller>(); }

inline std::vector<Platform32Controller*> PlatformsOf() {
  std::vector<Platform32Controller*> out;
  Runner32Controller* r = RunnerOf();
  if (!r) return out;
  for (SceneObject* p : {r->P1.Get(), r->P2.Get(), r->P3.Get()})
    out.push_back(p ? p->GetComponent<Platform32Controller>() : nullptr);
  return out;
}

// 1, 2 or 3: the platform the runner stands on; 0 for none.
inline int StandingOn(const Runner32Controller* r) {
  SceneObject* p = r->_platform.Get();
  if (!p) return 0;
  if (p == r->P1.Get()) return 1;
  if (p == r->P2.Get()) return 2;
  if (p == r->P3.Get()) return 3;
  return -1;
}

// The device leaning to the right by `degrees` (negative: to the left), as the accelerometer
// sees gravity, with the gyroscope turning at `rate` rad/s (negative: clockwise).
inline void Lean(MiniGameHarness& h, float degrees, float rate = 0) {
  h.Tilt(steering::Gravity(degrees), {0, 0, rate});
}

// Steps until `done` holds or `seconds` pass; true when it held.
template <class Done>
bool StepUntil(MiniGameHarness& h, float seconds, Done done) {
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
    if (done()) return true;
    h.Step();
  }
  return done();
}

// A player who waits for the runner at each far end and then leans the device right just
// enough, levelling it again once the runner is on the next platform. With a gyroscope the
// platforms follow the device's turning, so the player turns it by the rate over time.
inline void PlayTheStairs(MiniGameHarness& h, Sensor sensor, float leanDegrees = 24) {
  testsupport::Held<Runner32Controller> r = RunnerOf();
  float lean = 0;
  for (int i = 0; i < 60 * 30 && !h.Outcome(); ++i) {
    bool wantLean = r->_platform && StandingOn(r) < 3 && !r->IsWalking();
    float target = wantLean ? leanDegrees : 0;
    if (sensor == Sensor::Accelerometer) {
      Lean(h, target);
    } else {
      // Turn towards the target at about 60 degrees a second, then hold still.
      float step = std::clamp(target - lean, -1.0f, 1.0f);
      lean += step;
      Lean(h, lean, -step * 60 / 57.2958f);
    }
    h.Step();
  }
}

}  // namespace level32test
