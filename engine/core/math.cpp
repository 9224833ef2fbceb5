#include "engine/core/math.h"

namespace engine {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  // A zero axis normalises to zero, which leaves only w; the result is then not a unit quaternion
  // unless the angle is 0.
  Vec3 n = axis.Normalized();
  float half = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(Vec3 d) {
  // z first, then x, then y: q = qy * qx * qz
  Quat qx = AngleAxis(d.x, {1, 0, 0});
  Quat qy = AngleAxis(d.y, {0, 1, 0});
  Quat qz = AngleAxis(d.z, {0, 0, 1});
  return (qy * qx * qz).Normalized();
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Quat Quat::Normalized() const {
  float l = std::sqrt(x * x + y * y + z * z + w * w);
  // Too short to carry a direction, so fall back to identity rather than divide by almost zero.
  if (l < 1e-9f) return {};
  return {x / l, y / l, z / l, w / l};
}

// Expanded form of q * v * inverse(q), which saves two full quaternion products. It holds only for
// a unit quaternion.
Vec3 Quat::Rotate(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = Vec3::Cross(u, v) * 2.0f;
  return v + t * w + Vec3::Cross(u, t);
}

namespace {
float Wrap360(float a) {
  // fmod keeps the sign of its input: -450 gives -90, and the next step makes it 270.
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  // Keep values such as 359.99997 from showing up for a plain 0.
  if (a > 359.9995f) a = 0;
  return a;
}
}  // namespace

Vec3 Quat::EulerAngles() const {
  // Inverse of q = qy * qx * qz, from the rotation matrix.
  float m12 = 2 * (y * z - w * x);  // row 1, col 2 = -sin(x)
  // Rounding can push the sine just past 1, where asin would return NaN.
  float sx = std::clamp(-m12, -1.0f, 1.0f);
  float ax = std::asin(sx), ay, az;
  // Reached within about 0.26 degrees of straight up or down, where y and z turn about the same
  // axis.
  if (std::abs(sx) > 0.99999f) {
    // Gimbal lock: fold the remaining rotation into y.
    ay = std::atan2(-(2 * (x * z - w * y)), 1 - 2 * (y * y + z * z));
    az = 0;
  } else {
    ay = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
    az = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
  }
  return {Wrap360(ax * kRad2Deg), Wrap360(ay * kRad2Deg), Wrap360(az * kRad2Deg)};
}

Affine Affine::TRS(Vec3 pos, Quat rot, Vec3 scale) {
  Affine a;
  // Each column is where a scaled unit axis lands, so scale acts before rotation.
  Vec3 cx = rot.Rotate({scale.x, 0, 0});
  Vec3 cy = rot.Rotate({0, scale.y, 0});
  Vec3 cz = rot.Rotate({0, 0, scale.z});
  a.m[0][0] = cx.x; a.m[0][1] = cx.y; a.m[0][2] = cx.z;
  a.m[1][0] = cy.x; a.m[1][1] = cy.y; a.m[1][2] = cy.z;
  a.m[2][0] = cz.x; a.m[2][1] = cz.y; a.m[2][2] = cz.z;
  a.t = pos;
  return a;
}

Vec3 Affine::ApplyVector(Vec3 v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Vec3 Affine::Apply(Vec3 p) const { return ApplyVector(p) + t; }

Affine Affine::operator*(const Affine& o) const {
  Affine r;
  for (int c = 0; c < 3; ++c) {
    Vec3 col = ApplyVector({o.m[c][0], o.m[c][1], o.m[c][2]});
    r.m[c][0] = col.x; r.m[c][1] = col.y; r.m[c][2] = col.z;
  }
  r.t = Apply(o.t);
  return r;
}

Affine Affine::Inverse() const {
  // General 3x3 inverse; a degenerate matrix (scale 0) inverts to zero instead of NaN.
  const float a = m[0][0], b = m[1][0], c = m[2][0];
  const float d = m[0][1], e = m[1][1], f = m[2][1];
  const float g = m[0][2], h = m[1][2], i = m[2][2];
  float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  float det = a * A + b * B + c * C;
  Affine r;
  if (std::abs(det) < 1e-12f) {
    // Flattened along z only (a z scale of 0, common for 2D objects): invert the plane and
    // send every point to z 0, so picks and hits on the plane keep working.
    const float det2 = a * e - b * d;
    const bool planar = std::abs(c) < 1e-6f && std::abs(f) < 1e-6f && std::abs(g) < 1e-6f && std::abs(h) < 1e-6f;
    for (auto& col : r.m) col[0] = col[1] = col[2] = 0;
    r.t = {};
    if (!planar || std::abs(det2) < 1e-12f) return r;
    const float inv2 = 1.0f / det2;
    r.m[0][0] = e * inv2;  r.m[1][0] = -b * inv2;
    r.m[0][1] = -d * inv2; r.m[1][1] = a * inv2;
    r.t = -r.ApplyVector(t);
    r.t.z = 0;
    return r;
  }
  float inv = 1.0f / det;
  r.m[0][0] = A * inv;               r.m[1][0] = -(b * i - c * h) * inv; r.m[2][0] = (b * f - c * e) * inv;
  r.m[0][1] = B * inv;               r.m[1][1] = (a * i - c * g) * inv;  r.m[2][1] = -(a * f - c * d) * inv;
  r.m[0][2] = C * inv;               r.m[1][2] = -(a * h - b * g) * inv; r.m[2][2] = (a * e - b * d) * inv;
  r.t = -r.ApplyVector(t);
  return r;
}

float DeltaAngle(float current, float target) {
  // From 350 to 10 the difference is -340, which the last step turns into 20.
  float d = std::fmod(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

}  // namespace engine
