#pragma once
// Plays "Avoid the shrinking rings" headless: the rings and the cat as a player sees them, and
// the steering a person would give (keys, a turning phone, a tilted phone).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "game/Levels/Level12/Level12Controller.h"
#include "game/Levels/Level12/Level12Layout.h"
#include "game/Levels/Level12/Level12Player.h"
#include "game/Testing/MiniGameHarness.h"
#include "steering.h"
#include "tests/support/held.h"

namespace l12 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;

enum class Steer { Keys, Gyroscope, Accelerometer };

inline const char* Name(Steer s) {
  switch (s) {
    case Steer::Keys: return "keys";
    case Steer::Gyroscope: return "gyroscope";
    default: return "accelerometer";
  }
}

using steering::Gravity;

// Angle difference b - a in radians, in (-pi, pi].
inline float Delta(float a, float b) { return std::remainder(b - a, 2 * engine::kPi); }

class Game {
 public:
  explicit Game(const std::string& variant = "Random", uint64_t seed = 1, bool gyroscope = true,
                std::optional<WorldRunContext> run = WorldRunContext{}, int width = 1280, int height = 720)
      : h(Options(variant, seed, run, width, height)) {
    h.Tilt(Gravity(0));
    h.App().Sensors().Mutable().hasGyroscope = gyroscope;
    h.Restart(variant, seed);
    Bind();
  }

  static HarnessOptions Options(const std::string& variant, uint64_t seed, std::optional<WorldRunContext> run, int w,
                                int hgt) {
    HarnessOptions o = HarnessOptions::For("Level12").WithVariant(variant).WithSeed(seed).WithSize(w, hgt);
    o.worldRun = run;
    return o;
  }

  void Restart(const std::string& variant, uint64_t seed) {
    h.Restart(variant, seed);
    Bind();
  }

  void Bind() {
    level = h.ControllerAs<Level12Controller>();
    cat = engine::FindObjectOfType<Level12Player>();
  }

  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) h.StepSeconds(1.0f / 60);
  }

  // A ring's radius now (its middle line), or 0 once it has closed.
  float Radius(int i) const {
    SceneObject* s = level->Rings()[i].Get();
    return s ? s->transform().LossyScale().x * level12::kRingRadius : 0;
  }
  // The world angle (radians) of a ring's gap.
  float GapAngle(int i) const {
    SceneObject* s = level->Rings()[i].Get();
    return s ? (s->transform().EulerAngles().z + level12::kGapCentreDegrees) * engine::kDeg2Rad : 0;
  }
  bool HasStar(int i) const {
    SceneObject* s = level->Rings()[i].Get();
    if (!s) return false;
    for (auto* c : s->transform().Children())
      if (!c->sceneObject().DestroyRequested()) return true;
    return false;
  }
  // The ring the cat must pass next: the smallest still wider than its circle (with a margin).
  // `margin`: how far inside the cat's circle a ring must be to count as passed.
  int NextRing(float margin = 0.45f) const {
    int best = -1;
    for (int i = 0; i < static_cast<int>(level->Rings().size()); ++i) {
      const float r = Radius(i);
      if (r > Level12Player::kRadius - margin && (best < 0 || r < Radius(best))) best = i;
    }
    return best;
  }

  void Still() {
    h.Key(engine::Keys::A, false);
    h.Key(engine::Keys::D, false);
    h.Tilt(tilt_ ? Gravity(*tilt_) : Gravity(0));
  }
  // One frame of steering towards `target` (radians on the circle).
  void SteerTowards(Steer how, float target, float tolerance = 0.05f) {
    const float miss = Delta(cat->_timeCounter, target);
    if (std::abs(miss) <= tolerance && how != Steer::Accelerometer) {
      Still();
      Frame();
      return;
    }
    switch (how) {
      case Steer::Keys:
        // Counter-clockwise is to the left.
        h.Key(engine::Keys::A, miss > 0);
        h.Key(engine::Keys::D, miss < 0);
        break;
      case Steer::Gyroscope: {
        // Counter-clockwise turns steer left; gently near the target.
        const float rate = std::clamp(miss * 1.4f, -0.6f, 0.6f);
        h.Tilt(Gravity(0), {0, 0, std::abs(rate) < 0.1f ? (miss > 0 ? 0.1f : -0.1f) : rate});
        break;
      }
      case Steer::Accelerometer: {
        // The tilt is a position: each degree of tilt to the left takes the cat kRadiansPerTilt
        // further counter-clockwise. Ease towards the tilt that puts it on the target, the way
        // round that keeps the phone nearest level.
        const float t = tilt_.value_or(0);
        float want = t - miss / kRadiansPerTilt;
        const float other = t - (miss - std::copysign(2 * engine::kPi, miss)) / kRadiansPerTilt;
        if (std::abs(want) > 160 && std::abs(other) <= 160) want = other;
        tilt_ = t + std::clamp((want - t) * 0.15f, -5.0f, 5.0f);
        h.Tilt(Gravity(*tilt_));
        break;
      }
    }
    Frame();
  }

  // Plays like a person who heads for the next ring's gap, or for its star when `forStar`;
  // until the end or `seconds`. True when it ended.
  bool Dodge(Steer how, float seconds = 16, bool forStar = true) {
    for (int i = 0; i < seconds * 60 && !h.Outcome(); ++i) {
      const int next = NextRing();
      if (next < 0) {
        Still();
        Frame();
        continue;
      }
      float offset = 0;
      if (!forStar && HasStar(next)) {
        // Beside the star on the side of the next gap, so as not to brush it on the way there.
        const int after = next + 1 < static_cast<int>(level->Rings().size()) ? next + 1 : next;
        offset = Delta(GapAngle(next), GapAngle(after)) < 0 ? -kBesideTheStar : kBesideTheStar;
      }
      SteerTowards(how, GapAngle(next) + offset);
    }
    return h.Outcome().has_value();
  }

  // Through the gap but clear of the star in it (radians from the gap's middle).
  static constexpr float kBesideTheStar = 0.32f;
  // Radians the cat moves for a degree of tilt, without a gyroscope: 11 a step of 3 degrees, in
  // a frame of 1/60 s.
  static constexpr float kRadiansPerTilt = Level12Player::kTiltGain * Level12Player::kTiltFrameSeconds / 3;

  MiniGameHarness h;
  testsupport::Held<Level12Controller> level;
  testsupport::Held<Level12Player> cat;
  std::optional<float> tilt_;
};

}  // namespace l12
