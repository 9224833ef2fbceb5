#pragma once
// Helpers shared by the physics sources (not part of the engine's API).
#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"

namespace engine::physics_detail {

// Smallest edge or diameter a shape may have after scaling; below it Box2D's hull and contact
// code stops being reliable, so such shapes stay out of the world.
constexpr float kMinExtent = b2_linearSlop;
constexpr float kMinArea = kMinExtent * kMinExtent;
// Rays longer than this are cut; Box2D cannot take infinite end points.
constexpr float kMaxRayLength = 1e5f;

inline b2Vec2 B2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 V2(b2Vec2 v) { return {v.x, v.y}; }
inline bool Finite(float v) { return std::isfinite(v); }
inline bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

struct Pose {
  b2Vec2 p;
  float angle = 0;  // radians
  bool ok = false;
};

// Position and angle about z of a transform as a 2D body sees them. The angle is that of the
// object's x axis in the plane (its y axis when x points along z), so mirrored objects keep a
// well-defined pose and their shapes are mirrored instead.
inline Pose PoseOf(const Transform& t) {
  Vec3 pos = t.Position();
  Quat q = t.Rotation();
  Vec3 x = q.Rotate({1, 0, 0});
  float angle;
  if (x.x * x.x + x.y * x.y > 1e-6f) {
    angle = std::atan2(x.y, x.x);
  } else {
    Vec3 y = q.Rotate({0, 1, 0});
    angle = std::atan2(-y.x, y.y);
  }
  Pose out{{pos.x, pos.y}, angle, std::isfinite(pos.x) && std::isfinite(pos.y) && std::isfinite(angle)};
  return out;
}

// The transform's local-to-world map restricted to the plane.
inline Affine2D WorldAffine2D(const Transform& t) {
  const Affine& m = t.LocalToWorld();
  return {m.m[0][0], m.m[0][1], m.m[1][0], m.m[1][1], m.t.x, m.t.y};
}

// world -> body space of `pose`, composed after `m`.
inline Affine2D RelativeTo(const Pose& pose, const Affine2D& m) {
  float c = std::cos(pose.angle), s = std::sin(pose.angle);
  auto rot = [&](float x, float y, float& ox, float& oy) {
    ox = c * x + s * y;
    oy = -s * x + c * y;
  };
  Affine2D r;
  rot(m.a, m.b, r.a, r.b);
  rot(m.c, m.d, r.c, r.d);
  rot(m.tx - pose.p.x, m.ty - pose.p.y, r.tx, r.ty);
  return r;
}

inline bool Finite(const Affine2D& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
         std::isfinite(m.tx) && std::isfinite(m.ty);
}

inline bool SameMap(const Affine2D& x, const Affine2D& y) {
  auto near = [](float p, float q) { return std::abs(p - q) <= 1e-5f * (1 + std::abs(p)); };
  return near(x.a, y.a) && near(x.b, y.b) && near(x.c, y.c) && near(x.d, y.d) && near(x.tx, y.tx) &&
         near(x.ty, y.ty);
}

inline Collider2D* ColliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

template <class F>
class QueryAdapter : public b2QueryCallback {
 public:
  explicit QueryAdapter(F& f) : f_(f) {}
  bool ReportFixture(b2Fixture* fixture) override { return f_(fixture); }

 private:
  F& f_;
};

// Calls f(fixture) for every fixture whose (fat) box overlaps `box`; f returns false to stop.
template <class F>
void QueryBox(const b2World& world, const b2AABB& box, F f) {
  QueryAdapter<F> cb(f);
  world.QueryAABB(&cb, box);
}

}  // namespace engine::physics_detail
