#pragma once
// How a person feeds the penguin of "Swallow the fish": turn the beak towards the fish that is
// about to get away, never across a poison, and hold it still while the fish comes in; with
// no fish to take, look where no poison falls. Shared by the play tests and the winning player.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/app.h"
#include "game/Levels/Level46/Fish46Controller.h"
#include "game/Levels/Level46/Level46Layout.h"
#include "game/Levels/Level46/Move46Controller.h"
#include "game/Levels/Level46/Player46Controller.h"
#include "game/Levels/Level46/Poison46Controller.h"
#include "steering.h"

namespace l46 {

using steering::Steer;
namespace layout = game::level46;

// The penguin's angle that points the fan's middle at `p`: 0 straight up, positive to the left.
inline float AngleOf(engine::Vec3 p) { return std::atan2(-p.x, p.y) * engine::kRad2Deg; }

// Degrees of tilt that turn the penguin one degree, without a gyroscope (3 degrees a step of
// 10 degrees at 60 frames a second), to the right as the tilt goes right.
inline constexpr float kTiltPerDegree = 3.0f / (game::Player46Controller::kTiltDegrees *
                                                game::Player46Controller::kTiltFrameSeconds);

// The falling things still in play.
template <class T = game::Move46Controller>
std::vector<T*> Live() {
  std::vector<T*> out;
  for (T* m : engine::FindObjectsOfType<T>())
    if (!m->Gone() && m->sceneObject().ActiveInHierarchy() && !m->sceneObject().DestroyRequested()) out.push_back(m);
  return out;
}

struct Feeder {
  Steer how = Steer::Keys;
  float tilt = 0;  // the accelerometer's tilt given so far (degrees, positive right)
  // When set, the feeder goes for the poisons instead (the player who loses).
  bool greedyForPoison = false;

  void Still(engine::HeadlessApp& app) {
    app.Key(engine::Keys::A, false);
    app.Key(engine::Keys::D, false);
    auto& s = app.Sensors().Mutable();
    s.hasAccelerometer = true;
    s.rotationRate = {0, 0, 0};
    s.acceleration = s.gravity = steering::Gravity(how == Steer::Accelerometer ? tilt : 0);
  }

  // One frame of turning the penguin towards `target` degrees.
  void Aim(engine::HeadlessApp& app, const game::Player46Controller& p, float target) {
    const float miss = target - p._currentAngle;
    auto& s = app.Sensors().Mutable();
    s.hasAccelerometer = true;
    switch (how) {
      case Steer::Keys:
        s.rotationRate = {0, 0, 0};
        s.acceleration = s.gravity = steering::Gravity(0);
        app.Key(engine::Keys::A, miss > 2.5f);  // A turns it to the left (the angle grows)
        app.Key(engine::Keys::D, miss < -2.5f);
        break;
      case Steer::Gyroscope: {
        // Quick when far, gentle when close, as a person's turn settles.
        float rate = std::clamp(miss * 0.12f, -4.0f, 4.0f);
        if (std::abs(miss) < 1) rate = 0;
        else if (std::abs(rate) < 0.15f) rate = std::copysign(0.15f, rate);
        s.acceleration = s.gravity = steering::Gravity(0);
        s.rotationRate = {0, 0, rate};
        break;
      }
      case Steer::Accelerometer:
        // The tilt is a place: lean as far as the wanted angle asks.
        tilt = -std::clamp(target, -60.0f, 60.0f) * kTiltPerDegree;
        s.rotationRate = {0, 0, 0};
        s.acceleration = s.gravity = steering::Gravity(tilt);
        break;
    }
  }

  // Whether a poison is in the fan pointed at `angle`, or falls into it within half a second.
  // One on its way in is judged nearer than it is: the turn away takes time.
  static bool Dangerous(float angle) {
    for (auto* poison : Live<game::Poison46Controller>()) {
      const engine::Vec3 at = poison->transform().Position();
      for (float ahead : {0.0f, 0.25f, 0.5f}) {
        engine::Vec3 p = at;
        float d = std::hypot(p.x, p.y);
        if (poison->_mustFallDown) {
          p.y -= ahead * poison->moveSpeed;
          d = std::hypot(p.x, p.y);
        } else {
          d = std::max(0.9f, d - 0.3f * poison->moveSpeed);
        }
        if (p.y < layout::kSeaTop || d > layout::kReachLength + 1) continue;
        const float spread =
            std::asin(std::min(1.0f, (layout::kPoisonRadius + 0.2f) / std::max(d, 0.01f))) * engine::kRad2Deg;
        if (std::abs(AngleOf(p) - angle) < layout::kReachHalfDegrees + spread + 3) return true;
      }
    }
    return false;
  }
  // Whether turning from `from` to `to` sweeps the fan over a poison.
  static bool SweepIsSafe(float from, float to) {
    const float step = from < to ? 2.0f : -2.0f;
    for (float a = from; step > 0 ? a < to : a > to; a += step)
      if (Dangerous(a)) return false;
    return !Dangerous(to);
  }

  // The angle to head for this frame.
  float Choose(const game::Player46Controller& p) {
    const float now = p._currentAngle;
    if (greedyForPoison) {
      auto poisons = Live<game::Poison46Controller>();
      for (auto* poison : poisons)
        if (poison->IsSwallowed) return now;
      game::Poison46Controller* best = nullptr;
      for (auto* poison : poisons)
        if (!best || poison->transform().Position().y < best->transform().Position().y) best = poison;
      return best ? std::clamp(AngleOf(best->transform().Position()), -60.0f, 60.0f) : now;
    }
    // A poison coming: away from it, as little as will do.
    if (Dangerous(now)) {
      float best = now, bestMove = 1e9f;
      for (float a = -60; a <= 60; a += 4)
        if (!Dangerous(a) && std::abs(a - now) < bestMove) best = a, bestMove = std::abs(a - now);
      return best;
    }
    // A fish on its way in: hold still.
    for (auto* fish : Live<game::Fish46Controller>())
      if (fish->IsSwallowed) return now;
    // The fish that gets away soonest (the lowest over the horizon) that can be had safely,
    // aimed a little ahead of its fall.
    std::optional<float> target;
    float lowest = 1e9f;
    for (auto* fish : Live<game::Fish46Controller>()) {
      engine::Vec3 at = fish->transform().Position();
      if (at.y < 0.3f) continue;
      at.y -= 0.2f * fish->moveSpeed;
      const float a = AngleOf(at);
      if (std::abs(a) > 70) continue;
      const float want = std::clamp(a, -60.0f, 60.0f);
      if (at.y < lowest && SweepIsSafe(now, want)) lowest = at.y, target = want;
    }
    if (target) return *target;
    // Nothing to take: straight up, where nothing falls in, unless that means a poison.
    return SweepIsSafe(now, 0) ? 0 : now;
  }

  void Act(engine::HeadlessApp& app) {
    auto* p = engine::FindObjectOfType<game::Player46Controller>();
    if (!p) {
      Still(app);
      return;
    }
    Aim(app, *p, Choose(*p));
  }
};

}  // namespace l46
