#pragma once
// Plays "Control the bamboo sticks" headless the way a person would: before each pair, tilt so
// that its gap comes level with the bird, and hold still while the bird flies through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/Levels/Level05/Bird05.h"
#include "game/Levels/Level05/Level05Controller.h"
#include "game/Levels/Level05/Level05Layout.h"
#include "game/Levels/Level05/Pipe05Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "steering.h"
#include "tests/support/held.h"

namespace l05 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;

// How the player moves the sticks.
using steering::Gravity;
using steering::Name;
using steering::Steer;

// Where the gap should be for the bird to fly through it: the middle of its bounce, which
// rises about 1.4 above its height.
inline float GapTarget(const Bird05& bird) { return bird.minimumY + 0.7f; }

// The first pair the bird has not flown past yet.
inline Pipe05Controller* NextPipe(const Level05Controller& level, const Bird05& bird) {
  const float x = bird.transform().Position().x;
  for (Pipe05Controller* p : level.Pipes())
    if (p->transform().Position().x + level.pipeWidth / 2 + level05::kBirdRadius > x) return p;
  return nullptr;
}

// One frame of input that moves `pipe` towards `target` (up when `up` > 0), for a device with
// or without a gyroscope. Keys: A and D.
inline void SteerTowards(engine::HeadlessApp& app, Steer how, const Pipe05Controller& pipe, float target) {
  float error = target - pipe.transform().Position().y;
  // Tilting left moves a pair up, a red pair down.
  const float want = pipe.IsInversed ? -error : error;  // > 0: tilt left
  auto& s = app.Sensors().Mutable();
  s.hasAccelerometer = true;
  s.acceleration = s.gravity = Gravity(0);
  s.rotationRate = {};
  app.Key(engine::Keys::A, false);
  app.Key(engine::Keys::D, false);
  const float speed = std::clamp(std::abs(want) * 7.0f, 0.0f, 30.0f);  // units a second
  if (std::abs(want) < 0.15f) return;
  switch (how) {
    case Steer::Keys:
      if (std::abs(want) > 0.4f) app.Key(want > 0 ? engine::Keys::A : engine::Keys::D, true);
      break;
    case Steer::Gyroscope:
      // Counter-clockwise turns steer left: 1.71 units a second per 0.1 rad/s.
      s.rotationRate = {0, 0, std::copysign(std::max(speed, 2.0f) * 0.1f / 1.71f, want)};
      break;
    case Steer::Accelerometer:
      // Without a gyroscope a tilt of 3 degrees moves the sticks 2.2 units a second.
      s.acceleration = s.gravity = Gravity(-std::copysign(std::min(40.0f, std::max(speed, 2.5f) / 2.2f * 3), want));
      break;
  }
}

class Game {
 public:
  Game(const std::string& variant, uint64_t seed = 1, bool gyroscope = true,
       std::optional<WorldRunContext> run = WorldRunContext{}, int width = 1280, int height = 720)
      : h(Options(variant, seed, run, width, height)) {
    // The device is known before the mini-game starts, as on a phone.
    auto& reading = h.App().Sensors().Mutable();
    reading.hasAccelerometer = true;
    reading.hasGyroscope = gyroscope;
    reading.acceleration = reading.gravity = Gravity(0);
    h.Restart(variant, seed);
    Bind();
  }

  static HarnessOptions Options(const std::string& variant, uint64_t seed, std::optional<WorldRunContext> run,
                                int width, int height) {
    HarnessOptions o = HarnessOptions::For("Level05").WithVariant(variant).WithSeed(seed).WithSize(width, height);
    o.worldRun = run;
    return o;
  }

  void Bind() {
    level = h.ControllerAs<Level05Controller>();
    bird = engine::FindObjectOfType<Bird05>();
  }

  void Release() {
    auto& s = h.App().Sensors().Mutable();
    s.acceleration = s.gravity = Gravity(0);
    s.rotationRate = {};
    h.Key(engine::Keys::A, false);
    h.Key(engine::Keys::D, false);
  }

  // One frame of play aiming the next pair's gap at the bird.
  void FlyThrough(Steer how) {
    if (Pipe05Controller* next = NextPipe(*level, *bird)) SteerTowards(h.App(), how, *next, GapTarget(*bird));
    else Release();
    h.Step();
  }
  bool PlayToTheEnd(Steer how, float maxSeconds = 40) {
    for (int i = 0; i < maxSeconds * 60 && !h.Outcome(); ++i) FlyThrough(how);
    Release();
    return h.Outcome().has_value();
  }
  // Holds the tilt that sends the (unred) pairs up until the end.
  bool HoldUp(Steer how, float maxSeconds = 20) {
    for (int i = 0; i < maxSeconds * 60 && !h.Outcome(); ++i) {
      Up(how);
      h.Step();
    }
    Release();
    return h.Outcome().has_value();
  }
  void Up(Steer how, float strength = 1) {
    auto& s = h.App().Sensors().Mutable();
    switch (how) {
      case Steer::Keys: h.Key(engine::Keys::A, true); break;
      case Steer::Gyroscope: s.rotationRate = {0, 0, 0.6f * strength}; break;
      case Steer::Accelerometer: s.acceleration = s.gravity = Gravity(-30 * strength); break;
    }
  }
  void Down(Steer how, float strength = 1) {
    auto& s = h.App().Sensors().Mutable();
    switch (how) {
      case Steer::Keys: h.Key(engine::Keys::D, true); break;
      case Steer::Gyroscope: s.rotationRate = {0, 0, -0.6f * strength}; break;
      case Steer::Accelerometer: s.acceleration = s.gravity = Gravity(30 * strength); break;
    }
  }

  MiniGameHarness h;
  testsupport::Held<Level05Controller> level;
  testsupport::Held<Bird05> bird;
};

}  // namespace l05
