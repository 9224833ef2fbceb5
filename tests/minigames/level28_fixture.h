#pragma once
// Plays "Avoid dogs, get the stars" headless: where the cat, the dogs and the stars are round
// the moon, and a player who keeps the cat between the dogs and walks to the nearest star it
// can reach, by keys, a turning phone or a tilted one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/app.h"
#include "game/Levels/Level28/Enemy28Controller.h"
#include "game/Levels/Level28/Level28Controller.h"
#include "game/Levels/Level28/Orbit.h"
#include "game/Levels/Level28/Player28Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "steering.h"
#include "tests/support/held.h"

namespace l28 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;
using steering::Steer;

struct VariantCase {
  const char* method;
  int sets;
  bool timed;  // 10 s, won at the time-out
  int dogs;
  bool turns;
};
inline constexpr VariantCase kVariants[] = {
    {"Easy1", 1, true, 1, true},
    {"Easy2", 1, false, 1, false},
    {"Medium", 1, true, 2, false},
    {"MediumCanChangeDirection", 1, false, 2, true},
    {"MediumCanChangeDirectionWithRandomInitializationDirection", 1, false, 2, true},
    {"Hard", 2, true, 2, false},
    {"HardCanChangeDirection", 2, false, 2, true},
    {"HardCanChangeDirectionWithRandomInitializationDirection", 2, false, 2, true},
};

inline HarnessOptions Options(const std::string& variant, uint64_t seed = 1, bool gyroscope = true,
                              std::optional<WorldRunContext> run = WorldRunContext{}) {
  HarnessOptions o = HarnessOptions::For("Level28").WithVariant(variant).WithSeed(seed);
  o.worldRun = run;
  o.WithGyroscopeFromTheMenu(gyroscope);
  return o;
}

// Counter-clockwise distance from a to b, degrees in [0, 360).
inline float Ccw(float a, float b) {
  float d = std::fmod(b - a, 360.0f);
  return d < 0 ? d + 360 : d;
}

inline float AngleOf(const SceneObject& o) { return level28::AngleFromUp(o.transform().Position()); }

// Which way to walk this frame: +1 counter-clockwise, -1 clockwise, 0 stay.
inline int Plan(Level28Controller& level, const Player28Controller& cat) {
  constexpr float kKeepOff = 34;  // degrees kept from a dog, centre to centre
  const float h = AngleOf(cat.sceneObject());
  float ahead = 360, behind = 0;  // nearest dog counter-clockwise, and clockwise (as ccw distances)
  for (Enemy28Controller* dog : level.Dogs()) {
    const float a = Ccw(h, AngleOf(dog->sceneObject()));
    ahead = std::min(ahead, a);
    behind = std::max(behind, a);
  }
  const float roomCcw = ahead, roomCw = 360 - behind;
  if (roomCcw < kKeepOff && roomCw > roomCcw) return -1;
  if (roomCw < kKeepOff && roomCcw > roomCw) return 1;
  std::optional<float> best;  // signed travel to the nearest reachable star
  for (const auto& ref : level.GetObstacles()) {
    if (!ref || !ref->ActiveInHierarchy()) continue;
    const float r = Ccw(h, AngleOf(*ref));
    std::optional<float> travel;
    if (r < roomCcw - kKeepOff) travel = r;
    if (360 - r < roomCw - kKeepOff && (!travel || 360 - r < *travel)) travel = -(360 - r);
    if (travel && (!best || std::abs(*travel) < std::abs(*best))) best = travel;
  }
  // With nothing in reach, the middle of the room between the dogs.
  const float want = best ? *best : (roomCcw - roomCw) / 2;
  if (std::abs(want) < 2) return 0;
  return want > 0 ? 1 : -1;
}

// Gives the plan as input: A and D, the phone turned (rad/s), or the phone tilted.
inline void Give(engine::HeadlessApp& app, Steer how, int way) {
  auto& s = app.Sensors().Mutable();
  s.hasAccelerometer = true;
  s.acceleration = s.gravity = steering::Gravity(0);
  s.rotationRate = {};
  app.Key(engine::Keys::A, how == Steer::Keys && way > 0);
  app.Key(engine::Keys::D, how == Steer::Keys && way < 0);
  if (how == Steer::Gyroscope) s.rotationRate = {0, 0, 0.55f * static_cast<float>(way)};
  if (how == Steer::Accelerometer) s.acceleration = s.gravity = steering::Gravity(-21.0f * static_cast<float>(way));
}

class Game {
 public:
  explicit Game(const std::string& variant, uint64_t seed = 1, bool gyroscope = true,
                std::optional<WorldRunContext> run = WorldRunContext{})
      : h(Options(variant, seed, gyroscope, run)) {
    h.Tilt(steering::Gravity(0));
    Bind();
  }

  void Bind() {
    level = h.ControllerAs<Level28Controller>();
    cat = engine::FindObjectOfType<Player28Controller>();
  }

  void Frame(int frames = 1) { h.Step(frames); }

  // Plays to win until the end or `seconds`; true when it ended.
  bool Play(Steer how, float seconds = 40) {
    for (int i = 0; i < seconds * 60 && !h.Outcome(); ++i) {
      if (level && cat) Give(h.App(), how, Plan(*level, *cat));
      Frame();
    }
    Give(h.App(), how, 0);
    return h.Outcome().has_value();
  }

  int ActiveStars() {
    int n = 0;
    for (const auto& s : level->GetObstacles()) n += s && s->ActiveInHierarchy();
    return n;
  }

  MiniGameHarness h;
  testsupport::Held<Level28Controller> level;
  testsupport::Held<Player28Controller> cat;
};

}  // namespace l28
