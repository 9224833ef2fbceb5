#pragma once
// Plays "Catch the cow" headless the way a person would: turn the device (or hold A or D) until
// the beam points at the cow, then hold still while it floats up into the ship.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "game/Levels/Level29/Cow29Controller.h"
#include "game/Levels/Level29/Level29Controller.h"
#include "game/Levels/Level29/Player29Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "steering.h"
#include "tests/support/held.h"

namespace l29 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;

// How the player turns the beam.
using steering::Gravity;
using steering::Name;
using steering::Steer;

// Degrees of tilt that swing the beam one degree, without a gyroscope (3 degrees a step of
// 10 degrees of beam at 60 frames a second).
constexpr float kTiltPerDegree = 0.3f;

class Game {
 public:
  // `gyroscope`: whether the device the saucer meets has one (decided when the scene starts).
  explicit Game(uint64_t seed = 1, bool gyroscope = true, std::optional<WorldRunContext> run = WorldRunContext{},
                int width = 1280, int height = 720, bool soundManager = false)
      : h(Options(seed, run, width, height, soundManager)) {
    // The device is known before the mini-game starts, as on a phone.
    h.Tilt(Gravity(0));
    auto& reading = h.App().Sensors().Mutable();
    reading.hasGyroscope = gyroscope;
    h.Restart("Easy1", seed);
    Bind();
  }

  static HarnessOptions Options(uint64_t seed, std::optional<WorldRunContext> run, int width, int height,
                                bool soundManager) {
    HarnessOptions o = HarnessOptions::For("Level29").WithVariant("Easy1").WithSeed(seed).WithSize(width, height);
    o.worldRun = run;
    if (soundManager) o.WithSoundManager();
    return o;
  }

  void Bind() {
    level = h.ControllerAs<Level29Controller>();
    saucer = engine::FindObjectOfType<Player29Controller>();
    cow = engine::FindObjectOfType<Cow29Controller>();
  }

  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) h.StepSeconds(1.0f / 60);
  }

  Vec3 CowAt() const { return cow->transform().Position(); }
  Vec3 PivotAt() const { return saucer->Pivot->transform().Position(); }
  float Angle() const { return saucer->_currentAngle; }
  // The swing (`_currentAngle`) that points the beam's axis at the cow: the beam hangs down and
  // swings to the left as the angle grows.
  float AngleToCow() const {
    Vec3 d = CowAt() - PivotAt();
    return std::atan2(-d.x, -d.y) * engine::kRad2Deg;
  }
  bool Lifted() const { return cow->_isHitByLaser; }
  engine::RigidbodyType2D CowBody() const { return cow->RigidBody->BodyType(); }

  // Stop steering.
  void Still(Steer how) {
    h.Key(engine::Keys::A, false);
    h.Key(engine::Keys::D, false);
    if (how == Steer::Accelerometer) return;  // a tilted phone stays tilted; the beam stays put
    h.Tilt(Gravity(0));
  }
  // One frame of turning left (`direction` 1) or right (-1).
  void Turn(Steer how, int direction, float strength = 1) {
    switch (how) {
      case Steer::Keys:
        h.Key(engine::Keys::A, direction > 0);
        h.Key(engine::Keys::D, direction < 0);
        break;
      case Steer::Gyroscope:
        // Counter-clockwise turns (positive rate) steer left.
        h.Tilt(Gravity(0), {0, 0, 0.6f * strength * static_cast<float>(direction)});
        break;
      case Steer::Accelerometer:
        // Without a gyroscope the tilt sets the swing: 10 degrees of beam per 3 of tilt.
        h.Tilt(Gravity(-static_cast<float>(direction) * 6 * std::abs(strength)));
        break;
    }
    Frame();
  }
  // Swings the beam until it points within `tolerance` degrees of `target`; false when it
  // could not in `maxSeconds`.
  bool SwingTo(Steer how, float target, float tolerance = 4, float maxSeconds = 4) {
    for (int i = 0; i < maxSeconds * 60; ++i) {
      float miss = target - Angle();
      if (std::abs(miss) <= tolerance) {
        Still(how);
        Frame();
        return true;
      }
      if (how == Steer::Accelerometer) {
        // The tilt that gives that swing at once; held until the filter has settled.
        h.Tilt(Gravity(-target * kTiltPerDegree));
        Frame();
        continue;
      }
      // Gentler when close, as a person slows down near the cow.
      Turn(how, miss > 0 ? 1 : -1, std::abs(miss) < 20 ? 0.4f : 1);
    }
    Still(how);
    return false;
  }
  // Aims at the cow and holds still until the mini-game ends or `maxSeconds` pass.
  bool CatchTheCow(Steer how, float maxSeconds = 8) {
    if (!SwingTo(how, AngleToCow())) return false;
    return h.StepUntilFinished(maxSeconds);
  }

  MiniGameHarness h;
  testsupport::Held<Level29Controller> level;
  testsupport::Held<Player29Controller> saucer;
  testsupport::Held<Cow29Controller> cow;
};

}  // namespace l29
