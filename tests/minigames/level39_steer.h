#pragma once
// Flying "Rocket!" well: the rocket aims at the middle of the corridor a little ahead of it, or
// at the star when one waits close ahead, and holds the screen while its nose is lower than
// the climb that gets it there.
#include <cmath>
#include <optional>

#include "engine/core/world.h"
#include "game/Levels/Level39/Level39Controller.h"
#include "game/Levels/Level39/Level39Layout.h"
#include "game/Levels/Level39/Player39Controller.h"

namespace level39steer {

// The corridor's middle line at x, read from the segments in play; none where nothing is built.
inline std::optional<float> MiddleAt(game::Level39Controller& level, float x) {
  const float firstBend = 4.5f;
  if (x < firstBend) return game::level39::kStartY;
  if (!level._pool) return std::nullopt;
  for (const auto& segment : level.GetObstacles()) {
    if (!segment || !segment->ActiveInHierarchy()) continue;
    const engine::Vec3 p = segment->transform().Position();
    if (std::abs(x - p.x) > 0.5f) continue;
    engine::Transform* floor = segment->transform().Find("Floor");
    const bool climbing = floor && floor->LocalScale().x < 0;
    return p.y + (climbing ? 1.0f : -1.0f) * (x - p.x);
  }
  return std::nullopt;
}

// Whether the finger should be down this frame.
inline bool WantsHold(game::Level39Controller& level) {
  game::Player39Controller* rocket = level.Player39Controller.Get();
  if (!rocket) return false;
  const engine::Vec3 r = rocket->transform().Position();
  // The corridor's middle over the next few units: close enough to follow short runs, far
  // enough to turn before a bend rather than after it.
  constexpr float kAhead = 2.5f;
  float sum = 0;
  int n = 0;
  for (float d = 0.5f; d <= kAhead + 1e-3f; d += 0.5f) {
    if (std::optional<float> m = MiddleAt(level, r.x + d)) {
      sum += *m;
      ++n;
    }
  }
  std::optional<float> now = MiddleAt(level, r.x), ahead = MiddleAt(level, r.x + kAhead);
  if (n == 0 || !now || !ahead) return rocket->CurrentAngle < -90;
  float aim = sum / static_cast<float>(n);
  const float slope = (*ahead - *now) / kAhead;
  if (level._stars) {
    for (const auto& star : level._stars->GetObstacles()) {
      if (!star || !star->ActiveInHierarchy()) continue;
      const engine::Vec3 s = star->transform().Position();
      if (s.x > r.x - 0.2f && s.x < r.x + 3) aim = s.y;
    }
  }
  const float climb = 4 * slope + 2.5f * (aim - r.y);
  return rocket->CurrentAngle < climb * 10 - 90;
}

}  // namespace level39steer
