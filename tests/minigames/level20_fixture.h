#pragma once
// Plays "Roll on the road" headless the way a person would: look a little way ahead along the
// road's middle and turn the ball towards it, by keys, by turning the phone or by tilting a
// phone without a gyroscope.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/app.h"
#include "game/Levels/Level20/Ball20Controller.h"
#include "game/Levels/Level20/Level20Controller.h"
#include "game/Levels/Level20/Level20Road.h"
#include "game/Testing/MiniGameHarness.h"
#include "steering.h"
#include "tests/support/held.h"

namespace l20 {

using namespace game;
using engine::Vec2;
using engine::Vec3;
using steering::Gravity;
using steering::Name;
using steering::Steer;

// The road's middle line in the world, from the start to the end of the finish piece.
inline std::vector<Vec2> MiddleLine(const Level20Controller& level) {
  std::vector<Vec2> line;
  for (const Level20Controller::Piece& piece : level.Road())
    for (Vec2 p : level20::OutlineOf(piece.name).middle) {
      const Vec2 at{piece.at.x + p.x, piece.at.y + p.y};
      if (line.empty() || (line.back() - at).Length() > 1e-4f) line.push_back(at);
    }
  return line;
}

// The heading (degrees, counter-clockwise from up) from `from` to the point `lookAhead` further
// along the line than the point of the line nearest to it.
inline float HeadingAlong(const std::vector<Vec2>& line, Vec2 from, float lookAhead) {
  if (line.size() < 2) return 0;
  float best = 1e9f, along = 0, walked = 0;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    const Vec2 a = line[i], d = line[i + 1] - a;
    const float length = d.Length();
    const float t = std::clamp(((from.x - a.x) * d.x + (from.y - a.y) * d.y) / (length * length), 0.0f, 1.0f);
    const Vec2 p{a.x + d.x * t, a.y + d.y * t};
    if (const float miss = (p - from).Length(); miss < best) best = miss, along = walked + t * length;
    walked += length;
  }
  float goal = along + lookAhead;
  Vec2 target = line.back();
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    const float length = (line[i + 1] - line[i]).Length();
    if (goal <= length) {
      target = line[i] + (line[i + 1] - line[i]) * (goal / length);
      break;
    }
    goal -= length;
  }
  return std::atan2(-(target.x - from.x), target.y - from.y) * engine::kRad2Deg;
}

// Degrees of heading per degree of tilt without a gyroscope: a step of 3 degrees turns the ball
// 1000 x 1/60 degrees.
inline constexpr float kHeadingPerTilt = Ball20Controller::kTiltTurn * Ball20Controller::kTiltFrameSeconds / 3;
inline constexpr float kLookAhead = 1.3f;

// One frame of steering towards `heading` by `how`, as the app's input.
inline void SteerTo(engine::HeadlessApp& app, const Ball20Controller& ball, Steer how, float heading) {
  const float miss = std::remainder(heading - ball._currentAngle, 360.0f);
  auto& s = app.Sensors().Mutable();
  s.hasAccelerometer = true;
  s.rotationRate = {};
  app.Key(engine::Keys::A, false);
  app.Key(engine::Keys::D, false);
  switch (how) {
    case Steer::Keys:
      s.acceleration = s.gravity = Gravity(0);
      app.Key(engine::Keys::A, miss > 3);
      app.Key(engine::Keys::D, miss < -3);
      break;
    case Steer::Gyroscope: {
      // 225 degrees a second of heading per radian a second of the phone's turn.
      s.acceleration = s.gravity = Gravity(0);
      const float rate = std::clamp(miss * 12 / (ball.coefficient * 10), -2.5f, 2.5f);
      s.rotationRate = {0, 0, std::abs(miss) < 1 ? 0 : (std::abs(rate) < 0.11f ? std::copysign(0.11f, rate) : rate)};
      break;
    }
    case Steer::Accelerometer:
      // The tilt is the heading, to the left for a turn to the left.
      s.acceleration = s.gravity = Gravity(-heading / kHeadingPerTilt);
      break;
  }
}

// How the ball reads the device, from the harness's sensors once the scene is up.
inline Steer Natural(const Ball20Controller& ball) { return ball.HasGyroscope ? Steer::Gyroscope : Steer::Accelerometer; }

class Game {
 public:
  explicit Game(const std::string& variant = "Easy", uint64_t seed = 1, bool gyroscope = true,
                std::optional<WorldRunContext> run = WorldRunContext{}, int width = 1280, int height = 720)
      : h(Options(variant, seed, run, width, height)) {
    h.Tilt(Gravity(0));
    h.App().Sensors().Mutable().hasGyroscope = gyroscope;
    Restart(variant, seed);
  }

  static HarnessOptions Options(const std::string& variant, uint64_t seed, std::optional<WorldRunContext> run, int w,
                                int hgt) {
    HarnessOptions o = HarnessOptions::For("Level20").WithVariant(variant).WithSeed(seed).WithSize(w, hgt);
    o.worldRun = run;
    return o;
  }

  void Restart(const std::string& variant, uint64_t seed) {
    h.Restart(variant, seed);
    level = h.ControllerAs<Level20Controller>();
    ball = engine::FindObjectOfType<Ball20Controller>();
    line = level ? MiddleLine(*level) : std::vector<Vec2>{};
  }

  // The ball rolls on over the grass: for rules of steering that take it off the road.
  void OffRoadFreely() {
    if (ball->Collider) ball->Collider->SetEnabled(false);
  }

  Vec2 BallAt() const {
    const Vec3 p = ball->transform().Position();
    return {p.x, p.y};
  }
  // Follows the road by `how` until the end or `seconds`; true when it ended.
  bool Drive(Steer how, float seconds = 30) {
    for (int i = 0; i < seconds * 60 && !h.Outcome(); ++i) {
      SteerTo(h.App(), *ball, how, HeadingAlong(line, BallAt(), kLookAhead));
      h.Step();
    }
    return h.Outcome().has_value();
  }

  MiniGameHarness h;
  testsupport::Held<Level20Controller> level;
  testsupport::Held<Ball20Controller> ball;
  std::vector<Vec2> line;
};

}  // namespace l20
