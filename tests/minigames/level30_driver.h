#pragma once
// Drives the car of "Avoid poisons" the way a person would: looks at the next row of poisons
// ahead, picks the free lane nearest the car (or, to lose, the poisoned one) and turns the
// device, or holds A or D, until the car heads for it.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/app.h"
#include "game/Levels/Level30/Car30Controller.h"
#include "game/Levels/Level30/Level30Controller.h"
#include "game/Levels/Level30/Level30Layout.h"
#include "steering.h"

namespace l30 {

using steering::Gravity;
using steering::Steer;

inline constexpr float kLanes[] = {-6, -2, 2, 6};
// Degrees of tilt that give one degree of heading without a gyroscope (3 degrees a step of
// 1000/60 degrees of heading).
inline constexpr float kTiltPerDegree = 3.0f / (1000.0f / 60.0f);

struct Driver {
  Steer how = Steer::Keys;
  bool aimAtPoison = false;  // the losing driver
  float lookAhead = 2.5f;    // units ahead of the car where it aims to be on its lane
  float maxHeading = 78;

  // The y of the nearest row the car has not wholly passed (its tail is not yet beyond it).
  static std::optional<float> NextRowY(const game::Level30Controller& level, float tailY) {
    std::optional<float> best;
    for (const auto& o : level._obstacles) {
      if (!o || !o->ActiveInHierarchy()) continue;
      const float y = o->transform().Position().y;
      if (y + game::level30::kPoisonCollider.y / 2 < tailY - 0.3f) continue;  // passed
      if (!best || y < *best) best = y;
    }
    return best;
  }
  static bool Blocked(const game::Level30Controller& level, float rowY, float lane) {
    for (const auto& o : level._obstacles) {
      if (!o || !o->ActiveInHierarchy()) continue;
      const engine::Vec3 p = o->transform().Position();
      if (std::abs(p.y - rowY) < 0.5f && std::abs(p.x - lane) < 0.5f) return true;
    }
    return false;
  }

  // The x the car should be on now, and how far ahead it must be there (the room left before
  // its nose reaches the row that asks for it).
  struct Aim {
    float x;
    float room;
  };
  Aim Target(const game::Level30Controller& level, const game::Car30Controller& car) const {
    const engine::Vec3 at = car.transform().Position();
    float nearest = kLanes[0];
    for (float lane : kLanes)
      if (std::abs(lane - at.x) < std::abs(nearest - at.x)) nearest = lane;
    const std::optional<float> row = NextRowY(level, at.y - game::level30::kCarCollider.y / 2);
    if (!row) return {aimAtPoison ? at.x : nearest, lookAhead};
    std::optional<float> pick;
    for (float lane : kLanes) {
      if (Blocked(level, *row, lane) != aimAtPoison) continue;
      if (!pick || std::abs(lane - at.x) < std::abs(*pick - at.x)) pick = lane;
    }
    const float room = *row - game::level30::kPoisonCollider.y / 2 - (at.y + game::level30::kCarCollider.y / 2) - 0.4f;
    return {pick.value_or(nearest), std::clamp(room, 0.3f, lookAhead)};
  }

  // The heading (degrees, left positive) that brings the car onto its lane in time.
  float WantedHeading(const game::Car30Controller& car, const Aim& aim) const {
    const float dx = aim.x - car.transform().Position().x;
    return std::clamp(std::atan2(-dx, aim.room) * engine::kRad2Deg, -maxHeading, maxHeading);
  }

  // One frame of input.
  void Act(engine::HeadlessApp& app) const {
    auto* level = engine::FindObjectOfType<game::Level30Controller>();
    auto* car = engine::FindObjectOfType<game::Car30Controller>();
    if (!level || !car) return;
    const float wanted = WantedHeading(*car, Target(*level, *car));
    const float miss = wanted - car->_currentAngle;
    auto& s = app.Sensors().Mutable();
    s.hasAccelerometer = true;
    s.rotationRate = {};
    s.acceleration = s.gravity = Gravity(0);
    app.Key(engine::Keys::A, false);
    app.Key(engine::Keys::D, false);
    switch (how) {
      case Steer::Keys:
        // 4 degrees a frame.
        if (miss > 3) app.Key(engine::Keys::A, true);
        else if (miss < -3) app.Key(engine::Keys::D, true);
        break;
      case Steer::Gyroscope: {
        // Each 0.1 of turning rate turns the heading 22.5 degrees a second.
        if (std::abs(miss) < 1) break;
        const float rate = std::clamp(std::abs(miss) / 3.75f, 0.1f, 2.0f);
        s.rotationRate = {0, 0, miss > 0 ? rate : -rate};
        break;
      }
      case Steer::Accelerometer:
        // The tilt sets the heading; never quite level, as a hand holds a phone, so that a
        // straight heading is one the car takes too.
        s.acceleration = s.gravity = Gravity(std::abs(wanted) < 0.7f ? 0.1f : -wanted * kTiltPerDegree);
        break;
    }
  }
};

}  // namespace l30
