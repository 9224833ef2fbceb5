#pragma once
// How a person guards the cat of "Destroy the poisons": turn the shield towards the poison
// that is closest to the cat, by whatever the device offers. Shared by the play tests and the
// winning player.
#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/platform/app.h"
#include "game/Levels/Level45/Enemy45Controller.h"
#include "game/Levels/Level45/Goal45Controller.h"
#include "game/Levels/Level45/Level45Controller.h"
#include "game/Levels/Level45/Player45Controller.h"
#include "steering.h"

namespace l45 {

using steering::Steer;

// Degrees b - a, in (-180, 180].
inline float DeltaDegrees(float a, float b) { return std::remainder(b - a, 360.0f); }

// The shield's middle, in world degrees counter-clockwise from +x: straight up at angle 0.
inline float ShieldFacing(const game::Player45Controller& p) { return 90 + p._currentAngle; }

// Shield degrees per degree of tilt without a gyroscope (22.5 a step of 3 degrees), to the
// left as the tilt goes right.
inline constexpr float kShieldPerTilt = -game::Player45Controller::kTiltDegrees *
                                        game::Player45Controller::kTiltFrameSeconds / 3;

// The poison nearest the cat that is still in play (the goal too when `goal`), or null.
inline game::Move45Controller* NextThreat(bool goal = false) {
  game::Move45Controller* best = nullptr;
  float nearest = 1e9f;
  auto consider = [&](game::Move45Controller* m, bool caught) {
    if (!m || caught || !m->sceneObject().ActiveInHierarchy() || m->sceneObject().DestroyRequested()) return;
    const float d = m->transform().Position().Length();
    if (d < nearest) nearest = d, best = m;
  };
  for (auto* e : engine::FindObjectsOfType<game::Enemy45Controller>()) consider(e, e->Smashed() || !e->Collider || !e->Collider->Enabled());
  if (goal)
    for (auto* g : engine::FindObjectsOfType<game::Goal45Controller>()) consider(g, g->Caught());
  return best;
}

struct Guard {
  Steer how = Steer::Keys;
  float tilt = 0;  // the accelerometer's tilt given so far (degrees, positive right)

  // Lets go of the keys and holds the phone as it is (level for a turning phone).
  void Still(engine::HeadlessApp& app) {
    app.Key(engine::Keys::A, false);
    app.Key(engine::Keys::D, false);
    auto& s = app.Sensors().Mutable();
    s.hasAccelerometer = true;
    s.rotationRate = {0, 0, 0};
    s.acceleration = s.gravity = steering::Gravity(how == Steer::Accelerometer ? tilt : 0);
  }

  // One frame of turning the shield towards world `degrees`.
  void Face(engine::HeadlessApp& app, const game::Player45Controller& p, float degrees) {
    const float miss = DeltaDegrees(ShieldFacing(p), degrees);
    auto& s = app.Sensors().Mutable();
    s.hasAccelerometer = true;
    switch (how) {
      case Steer::Keys:
        s.rotationRate = {0, 0, 0};
        s.acceleration = s.gravity = steering::Gravity(0);
        // Counter-clockwise is to the left.
        app.Key(engine::Keys::A, miss > 5);
        app.Key(engine::Keys::D, miss < -5);
        break;
      case Steer::Gyroscope: {
        // A counter-clockwise turn (positive rate) turns the shield the same way; gently near.
        float rate = std::clamp(miss * 0.04f, -3.0f, 3.0f);
        if (std::abs(miss) < 3) rate = 0;
        else if (std::abs(rate) < 0.12f) rate = std::copysign(0.12f, rate);
        s.acceleration = s.gravity = steering::Gravity(0);
        s.rotationRate = {0, 0, rate};
        break;
      }
      case Steer::Accelerometer: {
        // The tilt is a place: the shield's angle is the tilt's (a whole turn aside). Lean to
        // the nearest place that faces `degrees`, as far as the tilt reaches.
        const float now = tilt * kShieldPerTilt;
        float want = now + DeltaDegrees(now, degrees - 90);
        if (std::abs(want) > 800) want -= std::copysign(360.0f, want);
        tilt = want / kShieldPerTilt;
        s.rotationRate = {0, 0, 0};
        s.acceleration = s.gravity = steering::Gravity(tilt);
        break;
      }
    }
  }

  // One frame of guarding: the shield towards the nearest poison (`goal`: the goal counts as
  // one). With nothing coming, it holds still.
  void Act(engine::HeadlessApp& app, bool goal = false) {
    auto* p = engine::FindObjectOfType<game::Player45Controller>();
    game::Move45Controller* threat = NextThreat(goal);
    if (!p || !threat) {
      Still(app);
      return;
    }
    const engine::Vec3 at = threat->transform().Position();
    Face(app, *p, std::atan2(at.y, at.x) * engine::kRad2Deg);
  }
};

}  // namespace l45
