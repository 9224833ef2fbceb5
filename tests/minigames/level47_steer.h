#pragma once
// How a person plays "Avoid obstacles, get the stars": keep bare rim where the ball is about to
// bounce, and otherwise turn the ring so that the star lies on the ball's path. Shared by the
// play tests and the winning player.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/app.h"
#include "game/Levels/Level47/Ball47Controller.h"
#include "game/Levels/Level47/Circle47Controller.h"
#include "game/Levels/Level47/Level47Controller.h"
#include "game/Levels/Level47/Level47Layout.h"
#include "game/Levels/Level47/Spike47Controller.h"
#include "steering.h"

namespace l47 {

using steering::Steer;

// Degrees b - a, in (-180, 180].
inline float DeltaDegrees(float a, float b) { return std::remainder(b - a, 360.0f); }

// Ring degrees per degree of tilt without a gyroscope (20 a step of 3 degrees), to the left as
// the tilt goes right; the tilt reaches 7 steps either way.
inline constexpr float kRingPerTilt =
    -game::Circle47Controller::kTiltDegrees * game::Circle47Controller::kTiltFrameSeconds / 3;
inline constexpr float kTiltReach = 140;

// A spike's place on the ring (degrees, with the ring at 0).
inline float SlotDegrees(const game::Spike47Controller& s) {
  const engine::Vec3 p = s.transform().LocalPosition();
  return std::atan2(p.y, p.x) * engine::kRad2Deg;
}

// The star waiting in the ring, or null.
inline engine::SceneObject* WaitingStar(const game::Circle47Controller& ring) {
  for (engine::Transform* t : ring.transform().Children()) {
    engine::SceneObject& o = t->sceneObject();
    if (o.Name() != "goal" || o.DestroyRequested() || !o.ActiveInHierarchy()) continue;
    auto* c = o.GetComponent<engine::Collider2D>();
    if (c && c->Enabled()) return &o;
  }
  return nullptr;
}

struct Player {
  Steer how = Steer::Keys;
  float tilt = 0;  // the accelerometer's tilt given so far (degrees, positive right)
  // Degrees either side of the bounce point a shown spike must keep clear of.
  float clearance = 12;

  // Whether the rim at world `contact` degrees is bare with the ring at `phi`: every spike
  // that is shown, or on its way in or out, counts.
  bool Bare(const game::Circle47Controller& ring, float phi, float contact) const {
    for (auto& s : ring.Spikes) {
      if (!s || !s->sceneObject().ActiveSelf()) continue;
      if (std::abs(DeltaDegrees(contact, SlotDegrees(*s) + phi)) < clearance) return false;
    }
    return true;
  }

  void Still(engine::HeadlessApp& app) {
    app.Key(engine::Keys::A, false);
    app.Key(engine::Keys::D, false);
    auto& s = app.Sensors().Mutable();
    s.hasAccelerometer = true;
    s.rotationRate = {0, 0, 0};
    s.acceleration = s.gravity = steering::Gravity(how == Steer::Accelerometer ? tilt : 0);
  }

  // One frame of turning the ring towards `target` degrees (as its own angle).
  void Turn(engine::HeadlessApp& app, const game::Circle47Controller& ring, float target) {
    const float now = ring._currentAngle;
    const float miss = target - now;
    auto& s = app.Sensors().Mutable();
    s.hasAccelerometer = true;
    switch (how) {
      case Steer::Keys:
        s.rotationRate = {0, 0, 0};
        s.acceleration = s.gravity = steering::Gravity(0);
        // Counter-clockwise is to the left.
        app.Key(engine::Keys::A, miss > 2.5f);
        app.Key(engine::Keys::D, miss < -2.5f);
        break;
      case Steer::Gyroscope: {
        float rate = std::clamp(miss * 0.05f, -3.0f, 3.0f);
        if (std::abs(miss) < 1.5f) rate = 0;
        else if (std::abs(rate) < 0.12f) rate = std::copysign(0.12f, rate);
        s.acceleration = s.gravity = steering::Gravity(0);
        s.rotationRate = {0, 0, rate};
        break;
      }
      case Steer::Accelerometer:
        // The tilt is a place: lean to where the ring should stand (never quite level, which
        // would leave the ring where it was).
        tilt = std::clamp(target, -kTiltReach, kTiltReach) / kRingPerTilt;
        if (std::abs(tilt) < 0.2f) tilt = std::copysign(0.2f, tilt == 0 ? 1.0f : tilt);
        s.rotationRate = {0, 0, 0};
        s.acceleration = s.gravity = steering::Gravity(tilt);
        break;
    }
  }

  // Where the ring should stand now: bare rim where the ball bounces next, and the star on the
  // ball's path, turning as little as that takes. None: hold it where it is.
  std::optional<float> Target(const game::Circle47Controller& ring, const game::Ball47Controller& ball) const {
    const float now = ring._currentAngle;
    const float contact = ball._moveLeft ? 180.0f : 0.0f;
    const float rimX = game::level47::kRimRadius - game::level47::kBallRadius;
    const float x = ball.transform().Position().x;
    const float toBounce = std::abs((ball._moveLeft ? -rimX : rimX) - x) / std::max(ball.moveSpeed, 0.1f);
    // Close to the bounce: no sweeping a spike into it. Just after one, the same near the rim
    // it left (a spike fading out there is still sharp).
    if (toBounce < 0.4f && Bare(ring, now, contact)) return std::nullopt;
    if (std::abs(x) > rimX - 0.9f && toBounce > 1) return std::nullopt;
    engine::SceneObject* star = WaitingStar(ring);
    float starAt = 0;
    if (star) {
      const engine::Vec3 p = star->transform().LocalPosition();
      starAt = std::atan2(p.y, p.x) * engine::kRad2Deg;
    }
    const bool limited = how == Steer::Accelerometer;
    float best = now, bestScore = 1e9f;
    for (int step = -180; step <= 180; ++step) {
      const float phi = now + static_cast<float>(step);
      if (limited && std::abs(phi) > kTiltReach) continue;
      float score = 0.05f * std::abs(static_cast<float>(step));
      if (!Bare(ring, phi, contact)) score += 1000;
      if (star) {
        // The star on the line through the centre, ahead of the ball or behind it.
        const float off = std::min(std::abs(DeltaDegrees(0, starAt + phi)), std::abs(DeltaDegrees(180, starAt + phi)));
        score += off;
      }
      if (score < bestScore) bestScore = score, best = phi;
    }
    return best;
  }

  // One frame of play.
  void Act(engine::HeadlessApp& app) {
    auto* ring = engine::FindObjectOfType<game::Circle47Controller>();
    auto* ball = engine::FindObjectOfType<game::Ball47Controller>();
    if (!ring || !ball) {
      Still(app);
      return;
    }
    const std::optional<float> target = Target(*ring, *ball);
    if (!target) {
      Still(app);
      return;
    }
    Turn(app, *ring, *target);
  }
};

}  // namespace l47
