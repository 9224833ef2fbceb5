#pragma once
// How a person keeps the cat of "Avoid the alien dogs" alive: look a moment ahead along every
// dog's line and turn the platform the way that keeps the cat farthest from all of them, by
// whatever the device offers. Shared by the play tests and the winning player.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/app.h"
#include "game/Levels/Level44/Alien44Controller.h"
#include "game/Levels/Level44/Level44Layout.h"
#include "game/Levels/Level44/Platform44Controller.h"
#include "steering.h"

namespace l44 {

using steering::Steer;

// Orbit degrees a second each way of steering gives at most.
inline float MaxTurn(Steer how, game::Platform44Controller& p) {
  switch (how) {
    case Steer::Keys: return p.KeySpeed;
    case Steer::Gyroscope: return 130;
    default: return p.GetClampValue() / 3 * 0.75f * p.moveSpeed;
  }
}

// The closest the cat comes to any dog within `horizon` seconds if the platform turns at
// `turn` degrees a second from now: the gap between the cat's body and the dog's.
inline float Clearance(const game::Platform44Controller& p, float turn, float horizon = 1.4f) {
  const engine::Vec3 at = p.transform().Position();
  const float radius = std::hypot(at.x, at.y);
  const float start = p.OrbitDegrees();
  float worst = 1e9f;
  const auto dogs = engine::FindObjectsOfType<game::Alien44Controller>();
  for (float t = 0; t <= horizon + 1e-4f; t += 0.05f) {
    const float a = (start + turn * t) * engine::kDeg2Rad;
    const float cx = radius * std::cos(a), cy = radius * std::sin(a) + game::level44::kCatAbovePlatform;
    for (const game::Alien44Controller* d : dogs) {
      if (d->Leaving() || d->sceneObject().DestroyRequested()) continue;
      const engine::Vec3 dir = d->transform().Right();
      const float moving = std::max(0.0f, t - std::max(0.0f, game::Alien44Controller::kPopSeconds - d->Age()));
      const engine::Vec3 o = d->transform().Position() + dir * (game::Alien44Controller::kSpeed * moving);
      // The dog as a short stick along its heading, half its body long.
      const float along = std::clamp((cx - o.x) * dir.x + (cy - o.y) * dir.y, -0.45f, 0.45f);
      const float gap = std::hypot(cx - (o.x + dir.x * along), cy - (o.y + dir.y * along)) -
                        game::level44::kCatRadius - 0.25f;
      worst = std::min(worst, gap - t * 0.1f);  // what is near matters more
    }
  }
  return worst;
}

struct Dodger {
  Steer how = Steer::Keys;
  float turn = 0;  // the turn chosen last frame (degrees a second)
  float tilt = 0;  // the accelerometer's tilt given so far (degrees, positive right)

  // Lets go of the keys and holds the phone still and level.
  void Still(engine::HeadlessApp& app) {
    turn = 0;
    Give(app, 0);
  }

  // Gives the device input that turns the platform at `want` degrees a second.
  void Give(engine::HeadlessApp& app, float want) {
    auto* p = engine::FindObjectOfType<game::Platform44Controller>();
    auto& s = app.Sensors().Mutable();
    s.hasAccelerometer = true;
    s.rotationRate = {0, 0, 0};
    app.Key(engine::Keys::A, how == Steer::Keys && want > 0);
    app.Key(engine::Keys::D, how == Steer::Keys && want < 0);
    tilt = 0;
    if (how == Steer::Gyroscope && p && p->moveSpeed > 0) {
      // A counter-clockwise turn of the phone turns the cat the same way.
      const float rate = want * p->MinimumChanges / p->moveSpeed;
      s.rotationRate = {0, 0, std::abs(rate) < p->MinimumChanges ? 0 : rate};
    } else if (how == Steer::Accelerometer && p && p->moveSpeed > 0) {
      // Tilted right, it goes round clockwise.
      tilt = std::clamp(-want * 3 / (0.75f * p->moveSpeed), -p->GetClampValue(), p->GetClampValue());
    }
    s.acceleration = s.gravity = steering::Gravity(tilt);
  }

  // One frame: the safest of a few steady turns, keeping the last one unless another is
  // clearly better, and standing still when nothing threatens.
  void Act(engine::HeadlessApp& app) {
    auto* p = engine::FindObjectOfType<game::Platform44Controller>();
    if (!p) return;
    const float w = MaxTurn(how, *p);
    std::vector<float> turns{0, w, -w};
    if (how != Steer::Keys) turns.insert(turns.end(), {w / 2, -w / 2});
    float best = turn, bestClear = Clearance(*p, turn);
    for (float t : turns) {
      const float c = Clearance(*p, t);
      if (c > bestClear + 0.15f || (t == 0 && c > 1.2f && c >= bestClear - 0.3f)) best = t, bestClear = c;
    }
    turn = best;
    Give(app, turn);
  }
};

}  // namespace l44
