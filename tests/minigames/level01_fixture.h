#pragma once
// Plays "Get the star" headless: the cat, the star and the islands, a tilt in degrees, and a
// steering player who brings the cat over the star and lets it bounce into it.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "game/Levels/Level01/Cat01Controller.h"
#include "game/Levels/Level01/Level01Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "steering.h"
#include "tests/support/held.h"

namespace l01 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;

inline const char* const kVariants[] = {"DoublePlatforms", "TriplePlatforms"};

inline HarnessOptions Options(const std::string& variant, uint64_t seed,
                              std::optional<WorldRunContext> run = WorldRunContext{}, int width = 1280,
                              int height = 720) {
  HarnessOptions o = HarnessOptions::For("Level01").WithVariant(variant).WithSeed(seed).WithSize(width, height);
  o.worldRun = run;
  return o;
}

// The device tilted sideways by `degrees` (positive: to the right), held in landscape.
inline Vec3 TiltOf(float degrees) { return steering::Gravity(degrees); }

// Which way to tilt to bring the cat from `catX` over `targetX`, and how hard: full tilt while
// far, gentler when near, none once above it.
inline float SteerDegrees(float catX, float targetX) {
  const float gap = targetX - catX;
  if (std::abs(gap) < 0.25f) return 0;
  const float strength = std::abs(gap) > 2 ? 20 : 8;
  return gap > 0 ? strength : -strength;
}

// How a person plays it: a hop at a time. At each take-off it picks where this hop should land
// (the goal when it is within one hop; else the middle island, or one hop's length on toward
// the goal) and steers there through the flight; between hops it holds still, so it never
// walks off an island.
class Steering {
 public:
  static constexpr float kHopReach = 10;

  // The tilt for this frame, in degrees.
  float Degrees(Cat01Controller& cat, float goalX, bool viaMiddle = true) {
    const Vec3 at = cat.transform().Position();
    if (cat.Jumps() != _jumps) {
      _jumps = cat.Jumps();
      const float gap = goalX - at.x;
      _target = std::abs(gap) <= kHopReach ? goalX : viaMiddle ? 0.0f : at.x + std::copysign(kHopReach, gap);
      _flying = true;
    }
    auto* body = cat.RigidBody.Get();
    // Landed (falling no more): stand still until the next take-off.
    if (_flying && body && body->Velocity().y <= 0 && cat.IsGrounded()) _flying = false;
    return _flying ? SteerDegrees(at.x, _target) : 0;
  }

 private:
  int _jumps = 0;
  float _target = 0;
  bool _flying = false;
};

class Game {
 public:
  explicit Game(const std::string& variant, uint64_t seed = 1, std::optional<WorldRunContext> run = WorldRunContext{},
                int width = 1280, int height = 720)
      : h(Options(variant, seed, run, width, height)) {
    level = h.ControllerAs<Level01Controller>();
  }

  Cat01Controller* Cat() const { return level ? level->Cat() : nullptr; }
  Vec3 CatAt() const { return Cat() ? Cat()->transform().Position() : Vec3{}; }
  std::optional<Vec3> StarAt() const {
    if (!level || !level->Goal()) return std::nullopt;
    return level->Goal()->transform().Position();
  }
  void Tilt(float degrees) { h.Tilt(TiltOf(degrees)); }

  // Steers toward x for up to `seconds`, or until the game ends; true when it ended.
  bool SteerTo(float x, float seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60) && !h.Outcome(); ++f) {
      if (Cat()) Tilt(SteerDegrees(CatAt().x, x));
      h.Step();
    }
    Tilt(0);
    return h.Outcome().has_value();
  }
  // Hops toward x until the game ends or `seconds` have passed; true when it ended. The tilt
  // is let go at the end (a lone game plays again, and must not start tilted).
  bool HopTo(float x, float seconds, bool viaMiddle = true) {
    Steering steering;
    for (int f = 0; f < static_cast<int>(seconds * 60) && !h.Outcome(); ++f) {
      if (Cat()) Tilt(steering.Degrees(*Cat(), x, viaMiddle));
      h.Step();
    }
    Tilt(0);
    return h.Outcome().has_value();
  }
  // Plays for the star, hop by hop, until the game ends.
  bool GoForTheStar(float seconds = 20) {
    std::optional<Vec3> star = StarAt();
    return star && HopTo(star->x, seconds);
  }

  MiniGameHarness h;
  testsupport::Held<Level01Controller> level;
};

}  // namespace l01
