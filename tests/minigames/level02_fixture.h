#pragma once
// Plays "Avoid enemy jets" headless: the formations ahead of the cat's plane as a player sees
// them, and the steering a person would give to pass them (keys, a turning phone, a tilted
// phone), or to fly into them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/app.h"
#include "game/Levels/Level02/Enemy02Controller.h"
#include "game/Levels/Level02/Level02Controller.h"
#include "game/Levels/Level02/Level02Layout.h"
#include "game/Levels/Level02/Player02Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "steering.h"
#include "tests/support/held.h"

namespace l02 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;
using steering::Gravity;
using steering::Steer;

// The active enemy planes, in creation order.
inline std::vector<Enemy02Controller*> Enemies() {
  std::vector<Enemy02Controller*> out;
  for (Enemy02Controller* e : engine::FindObjectsOfType<Enemy02Controller>())
    if (e->sceneObject().ActiveInHierarchy()) out.push_back(e);
  return out;
}

// Where the plane's middle must pass a formation to stay clear of it: the formation's planes
// stand 1.5 apart, and the cat's plane is not thin enough to slip between two of them.
inline constexpr float kClearance = 2.75f;

// The height to fly at for the next formation still ahead of `plane` (none: level flight), and
// the nose angle that heads there. `ram` aims at the formation's nearest plane instead.
struct Plan {
  float height = 0;
  float angle = 0;
};

inline Plan Choose(const Player02Controller& plane, bool ram, float top = 5, float bottom = -5) {
  const Vec3 at = plane.transform().Position();
  // The nearest plane ahead (its middle not yet behind the cat's tail).
  const Enemy02Controller* next = nullptr;
  for (Enemy02Controller* e : Enemies()) {
    const float x = e->transform().Position().x;
    if (x > at.x - 1.4f && (!next || x < next->transform().Position().x)) next = e;
  }
  Plan plan{at.y, 0};
  if (next) {
    // Its formation: the planes within a unit of it, and their middle height.
    const float nx = next->transform().Position().x;
    float lo = 1e9f, hi = -1e9f, nearest = 0, best = 1e9f;
    for (Enemy02Controller* e : Enemies()) {
      const Vec3 p = e->transform().Position();
      if (std::abs(p.x - nx) > 1) continue;
      lo = std::min(lo, p.y);
      hi = std::max(hi, p.y);
      if (std::abs(p.y - at.y) < best) best = std::abs(p.y - at.y), nearest = p.y;
    }
    const float middle = (lo + hi) / 2;
    if (ram) {
      plan.height = nearest;
    } else {
      const float margin = plane.HalfHeight + 0.15f;
      const float above = middle + kClearance, below = middle - kClearance;
      const bool aboveFits = above < top - margin, belowFits = below > bottom + margin;
      if (aboveFits && (!belowFits || std::abs(above - at.y) < std::abs(below - at.y))) plan.height = above;
      else plan.height = below;
    }
  }
  plan.angle = std::clamp((plan.height - at.y) * 35.0f, -65.0f, 65.0f);
  return plan;
}

// Sets the input that turns the nose from `angle` towards `want`, the way `how` steers.
inline void Apply(engine::HeadlessApp& app, Steer how, float angle, float want) {
  const float miss = want - angle;
  auto& s = app.Sensors().Mutable();
  s.hasAccelerometer = true;
  s.acceleration = s.gravity = Gravity(0);
  s.rotationRate = {};
  app.Key(engine::Keys::A, false);
  app.Key(engine::Keys::D, false);
  switch (how) {
    case Steer::Keys:
      // Nose up is to the left.
      if (miss > 2) app.Key(engine::Keys::A, true);
      if (miss < -2) app.Key(engine::Keys::D, true);
      break;
    case Steer::Gyroscope: {
      // 0.1 rad/s turns the nose 29 degrees a second; close the miss in about a tenth.
      if (std::abs(miss) < 2) break;
      float rate = std::clamp(miss / (290.0f * 0.1f), -1.5f, 1.5f);
      if (std::abs(rate) < 0.1f) rate = std::copysign(0.1f, rate);
      s.rotationRate = {0, 0, rate};
      break;
    }
    case Steer::Accelerometer:
      // A tilt of 3 degrees to the left holds the nose 11.7 degrees up.
      s.acceleration = s.gravity = Gravity(-want * 3 / (Player02Controller::kTiltDegreesPerStep *
                                                        Player02Controller::kTiltFrameSeconds));
      break;
  }
}

class Game {
 public:
  explicit Game(uint64_t seed = 1, bool gyroscope = true, std::optional<WorldRunContext> run = WorldRunContext{},
                int width = 1280, int height = 720)
      : h(Options(seed, gyroscope, run, width, height)) {
    h.Tilt(Gravity(0));
    Bind();
  }

  static HarnessOptions Options(uint64_t seed, bool gyroscope, std::optional<WorldRunContext> run, int w, int hgt) {
    HarnessOptions o = HarnessOptions::For("Level02").WithVariant("TriplePlatforms").WithSeed(seed).WithSize(w, hgt);
    o.worldRun = run;
    o.WithGyroscopeFromTheMenu(gyroscope);
    return o;
  }

  void Restart(uint64_t seed) {
    h.Restart("TriplePlatforms", seed);
    Bind();
  }

  void Bind() {
    level = h.ControllerAs<Level02Controller>();
    SceneObject* p = level ? level->PlayerPlane() : nullptr;
    plane = p ? p->GetComponent<Player02Controller>() : nullptr;
  }

  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) h.StepSeconds(1.0f / 60);
  }

  float Top() const { return level->GetBorderTop() ? level->GetBorderTop()->transform().Position().y : 5; }
  float Bottom() const { return level->GetBorderBottom() ? level->GetBorderBottom()->transform().Position().y : -5; }

  // Flies round the formations (or into them, `ram`) until the end or `seconds`; true when it ended.
  bool Fly(Steer how, bool ram = false, float seconds = 20) {
    for (int f = 0; f < seconds * 60 && !h.Outcome(); ++f) {
      if (plane.Get() && plane->sceneObject().ActiveInHierarchy()) {
        const Plan plan = Choose(*plane, ram, Top(), Bottom());
        Apply(h.App(), how, plane->_currentAngle, plan.angle);
      }
      Frame();
    }
    return h.Outcome().has_value();
  }

  MiniGameHarness h;
  testsupport::Held<Level02Controller> level;
  testsupport::Held<Player02Controller> plane;
};

}  // namespace l02
