#pragma once
// Walking round the moon: a turn of the world position about the world origin, in the screen's
// plane (counter-clockwise for a positive angle).
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace game::level28 {

inline engine::Vec3 RotatedAboutOrigin(engine::Vec3 p, float degrees) {
  if (!std::isfinite(degrees)) return p;
  const float r = degrees * engine::kDeg2Rad;
  const float c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

inline void RotateAboutOrigin(engine::Transform& t, float degrees) {
  if (degrees == 0) return;
  t.SetPosition(RotatedAboutOrigin(t.Position(), degrees));
}

// Angle of a point about the origin, degrees counter-clockwise from straight up, in (-180, 180].
inline float AngleFromUp(engine::Vec3 p) { return std::atan2(-p.x, p.y) * engine::kRad2Deg; }

}  // namespace game::level28
