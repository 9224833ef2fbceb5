/*
 * Turns box, circle, edge and polygon colliders into Box2D shapes and keeps each collider
 * registered with the PhysicsWorld. Setters validate their input, store it and mark the shape
 * dirty; BuildShapes later maps the stored geometry into body space. Boxes and polygons share one
 * path that cleans the outline, fixes its winding and emits either one convex shape or a set of
 * triangles. Queries call Sync on the world first, then read the fixtures.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics_util.h"
#include "engine/physics/physics_world.h"

namespace engine {

using namespace physics_detail;

namespace {

using Shapes = std::vector<std::unique_ptr<b2Shape>>;

// Positive when going from o to a to b turns left, zero when the three lie on one line.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return b2Cross(a - o, b - o); }

// Positive for a counter-clockwise outline, negative for a clockwise one; the unit square gives 1
// or -1.
float SignedArea(const std::vector<b2Vec2>& p) {
  float area = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) area += b2Cross(p[i], p[(i + 1) % n]);
  return area / 2;
}

// Drops points too close to the one before them (and, for a closed outline, to the first).
std::vector<b2Vec2> Weld(const std::vector<b2Vec2>& in, bool closed) {
  // Distance is measured from the last point kept, so a run of tiny steps still yields a point
  // once they add up to kMinExtent.
  std::vector<b2Vec2> out;
  for (b2Vec2 p : in)
    if (out.empty() || b2Distance(out.back(), p) >= kMinExtent) out.push_back(p);
  while (closed && out.size() > 1 && b2Distance(out.back(), out.front()) < kMinExtent) out.pop_back();
  return out;
}

// Removes points lying on the line through their neighbours (a closed outline).
std::vector<b2Vec2> DropCollinear(std::vector<b2Vec2> p) {
  bool changed = true;
  // Each removal gives the neighbours a new corner to judge and makes n stale, so the scan starts
  // over.
  while (changed && p.size() >= 3) {
    changed = false;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
      b2Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
      // Scaling by both edge lengths makes this a limit on the sine of the corner angle, so the
      // outline's size does not matter.
      if (std::abs(Cross(a, b, c)) <= 1e-6f * b2Distance(a, b) * b2Distance(b, c)) {
        p.erase(p.begin() + static_cast<long>(i));
        changed = true;
        break;
      }
    }
  }
  return p;
}

bool StrictlyConvex(const std::vector<b2Vec2>& p) {
  for (size_t i = 0, n = p.size(); i < n; ++i)
    if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) <= 0) return false;
  return true;
}

// A counter-clockwise convex polygon of 3 to 8 well separated points, set directly so that
// Box2D's hull code (which replaces what it cannot hull by a unit box) never runs.
std::unique_ptr<b2Shape> Convex(const b2Vec2* pts, int n) {
  // The upper bound also protects the shape's fixed-size vertex and normal arrays. Callers skip a
  // null result.
  if (n < 3 || n > b2_maxPolygonVertices) return nullptr;
  auto shape = std::make_unique<b2PolygonShape>();
  shape->m_count = n;
  b2Vec2 centroid(0, 0);
  float area = 0;
  for (int i = 0; i < n; ++i) {
    b2Vec2 a = pts[i], b = pts[(i + 1) % n];
    b2Vec2 edge = b - a;
    if (edge.Length() < kMinExtent) return nullptr;
    shape->m_vertices[i] = a;
    // Turns the edge clockwise by 90 degrees, which points outward for counter-clockwise input: a
    // bottom edge (1, 0) gives (0, -1).
    shape->m_normals[i] = b2Cross(edge, 1.0f);
    shape->m_normals[i].Normalize();
    // Areas of a triangle fan around pts[0]; the first and last rounds add zero. Each triangle's
    // centre is weighted by its area.
    float tri = 0.5f * b2Cross(a - pts[0], b - pts[0]);
    area += tri;
    centroid += tri * (1.0f / 3.0f) * (pts[0] + a + b);
  }
  if (area < kMinArea) return nullptr;
  shape->m_centroid = (1.0f / area) * centroid;
  return shape;
}

// Needs a counter-clockwise triangle. Points on its border count as inside.
bool InTriangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon. False when it is not simple.
bool Triangulate(const std::vector<b2Vec2>& p, Shapes& out) {
  // Holds the corners not yet clipped, as indices into p. Each round removes one, so a 6-point L
  // shape ends as at most 4 triangles.
  std::vector<size_t> idx(p.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  while (idx.size() > 3) {
    bool clipped = false;
    for (size_t i = 0, n = idx.size(); i < n && !clipped; ++i) {
      size_t ia = idx[(i + n - 1) % n], ib = idx[i], ic = idx[(i + 1) % n];
      // An ear must turn left, and no other remaining corner may lie in or on its triangle.
      if (Cross(p[ia], p[ib], p[ic]) <= 0) continue;
      bool empty = true;
      for (size_t j : idx)
        if (j != ia && j != ib && j != ic && InTriangle(p[j], p[ia], p[ib], p[ic])) empty = false;
      if (!empty) continue;
      b2Vec2 tri[3] = {p[ia], p[ib], p[ic]};
      // The corner is removed even when its triangle is too thin to keep; otherwise the loop could
      // stall on it.
      if (auto s = Convex(tri, 3)) out.push_back(std::move(s));  // slivers are dropped
      idx.erase(idx.begin() + static_cast<long>(i));
      clipped = true;
    }
    // Triangles found so far stay in out, so a false result can still come with shapes.
    if (!clipped) return false;
  }
  b2Vec2 tri[3] = {p[idx[0]], p[idx[1]], p[idx[2]]};
  if (Cross(tri[0], tri[1], tri[2]) > 0)
    if (auto s = Convex(tri, 3)) out.push_back(std::move(s));
  return true;
}

// A closed outline, any winding, convex or not. False when it crosses itself (then only the
// part that could be split up is kept).
bool PolygonShapes(std::vector<b2Vec2> pts, Shapes& out) {
  pts = DropCollinear(Weld(pts, true));
  // Too few points or too little area counts as success with nothing appended, so the caller does
  // not report a crossing.
  if (pts.size() < 3) return true;
  float area = SignedArea(pts);
  if (std::abs(area) < kMinArea) return true;
  // A mirroring map flips the winding too, so this has to look at the mapped points.
  if (area < 0) std::reverse(pts.begin(), pts.end());
  if (pts.size() <= static_cast<size_t>(b2_maxPolygonVertices) && StrictlyConvex(pts)) {
    if (auto s = Convex(pts.data(), static_cast<int>(pts.size()))) out.push_back(std::move(s));
    return true;
  }
  return Triangulate(pts, out);
}

bool AllFinite(const std::vector<Vec2>& points) {
  return std::all_of(points.begin(), points.end(), [](Vec2 p) { return Finite(p); });
}

}  // namespace

// ---------------------------------------------------------------- Collider2D

Collider2D::~Collider2D() {
  // OnDetach clears world_, so a collider that was already detached is not removed a second time.
  if (world_) world_->Remove(*this);
}

void Collider2D::OnAttach() {
  // Without a running engine world_ stays null, which is why the other methods test it before use.
  if (Engine* e = Engine::Current()) {
    world_ = &e->EnsureSubsystem<PhysicsWorld>();
    world_->Add(*this);
  }
}

void Collider2D::OnEffectiveChanged(bool nowActive) {
  ownerDirty_ = true;
  if (!nowActive && world_) world_->ColliderDeactivated(*this);
}

void Collider2D::OnParentChanged() { ownerDirty_ = true; }

void Collider2D::OnDetach() {
  if (world_) world_->Remove(*this);
  world_ = nullptr;
}

void Collider2D::OnLayerChanged() {
  if (world_) world_->LayerChanged(*this);
}

// Only sets a flag; no shape is built here, so setters can be called in a row cheaply.
void Collider2D::ShapeChanged() { shapeDirty_ = true; }

void Collider2D::SetTrigger(bool trigger) {
  if (trigger == trigger_) return;
  trigger_ = trigger;
  ShapeChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
  if (!Finite(offset)) {
    LogWarning("collider on '" + sceneObject().Name() + "': refusing a non-finite offset");
    return;
  }
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::SetSharedMaterial(std::optional<PhysicsMaterial2D> material) {
  material_ = material;
  ShapeChanged();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
  // Without a world, the parent chain is searched directly instead.
  if (world_) return world_->FindOwnerOf(*this);
  return sceneObject().GetComponentInParent<Rigidbody2D>();
}

Bounds Collider2D::GetBounds() const {
  if (world_) world_->Sync();
  Vec3 pos = transform().Position();
  if (fixtures_.empty()) return {pos, {}};
  b2AABB box;
  bool first = true;
  for (b2Fixture* f : fixtures_) {
    b2AABB b;
    // Child index 0 is enough because the circles, polygons and single edges built here have one
    // child each.
    f->GetShape()->ComputeAABB(&b, f->GetBody()->GetTransform(), 0);
    // The first box is copied, not combined, because a fresh b2AABB holds no meaningful values.
    if (first) box = b;
    else box.Combine(b);
    first = false;
  }
  b2Vec2 c = box.GetCenter(), e = box.GetExtents();
  return {{c.x, c.y, pos.z}, {e.x, e.y, 0}};
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  if (world_) world_->Sync();
  if (!Finite(worldPoint)) return false;
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint(B2(worldPoint))) return true;
  return false;
}

void Collider2D::CopyTo(Collider2D& copy) const {
  // Copies settings only. World, body and fixture links stay at their defaults and both dirty
  // flags start true, so the copy gets its own shapes.
  copy.trigger_ = trigger_;
  copy.offset_ = offset_;
  copy.material_ = material_;
}

// ---------------------------------------------------------------- shapes

void BoxCollider2D::SetSize(Vec2 size) {
  if (!Finite(size) || size.x < 0 || size.y < 0) {
    LogWarning("BoxCollider2D on '" + sceneObject().Name() + "': refusing size " + std::to_string(size.x) +
               " x " + std::to_string(size.y));
    return;
  }
  // Zero is stored despite the warning, unlike a negative size, which leaves the old one in place.
  if (size.x == 0 || size.y == 0)
    LogWarning("BoxCollider2D on '" + sceneObject().Name() + "' has no area; it takes no part in physics until it has one");
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::BuildShapes(const Affine2D& toBody, Shapes& out) const {
  // Corners run counter-clockwise before mapping. Size (2, 1) with offset (0.5, 0) spans x from
  // -0.5 to 1.5 and y from -0.5 to 0.5.
  Vec2 h = size_ * 0.5f, o = Offset();
  std::vector<b2Vec2> pts = {B2(toBody.Apply({o.x - h.x, o.y - h.y})), B2(toBody.Apply({o.x + h.x, o.y - h.y})),
                             B2(toBody.Apply({o.x + h.x, o.y + h.y})), B2(toBody.Apply({o.x - h.x, o.y + h.y}))};
  PolygonShapes(std::move(pts), out);
}

std::unique_ptr<Component> BoxCollider2D::Clone() const {
  auto c = std::make_unique<BoxCollider2D>();
  CopyTo(*c);
  c->size_ = size_;
  return c;
}

void CircleCollider2D::SetRadius(float radius) {
  if (!Finite(radius) || radius < 0) {
    LogWarning("CircleCollider2D on '" + sceneObject().Name() + "': refusing radius " + std::to_string(radius));
    return;
  }
  if (radius == 0)
    LogWarning("CircleCollider2D on '" + sceneObject().Name() + "' has no area; it takes no part in physics until it has one");
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::BuildShapes(const Affine2D& toBody, Shapes& out) const {
  // The lengths of the map's two columns are its x and y scales. With scales 2 and 3, a radius of
  // 0.5 becomes 1.5.
  float scale = std::max(std::sqrt(toBody.a * toBody.a + toBody.b * toBody.b),
                         std::sqrt(toBody.c * toBody.c + toBody.d * toBody.d));
  float r = radius_ * scale;
  // Written as a negated comparison so that a NaN radius is skipped as well.
  if (!(2 * r >= kMinExtent)) return;
  auto shape = std::make_unique<b2CircleShape>();
  shape->m_p = B2(toBody.Apply(Offset()));
  shape->m_radius = r;
  out.push_back(std::move(shape));
}

std::unique_ptr<Component> CircleCollider2D::Clone() const {
  auto c = std::make_unique<CircleCollider2D>();
  CopyTo(*c);
  c->radius_ = radius_;
  return c;
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  if (points.size() < 2 || !AllFinite(points)) {
    LogWarning("EdgeCollider2D on '" + sceneObject().Name() + "': refusing " + std::to_string(points.size()) +
               " points (it needs 2 or more, all finite)");
    return;
  }
  points_ = std::move(points);
  ShapeChanged();
}

void EdgeCollider2D::BuildShapes(const Affine2D& toBody, Shapes& out) const {
  std::vector<b2Vec2> pts;
  for (Vec2 p : points_) pts.push_back(B2(toBody.Apply(p + Offset())));
  // Welded as an open chain, so a last point equal to the first survives and the chain can close
  // into a loop.
  pts = Weld(pts, false);
  // Writing i + 1 < size avoids the unsigned wrap of size - 1 when there are no points.
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    auto edge = std::make_unique<b2EdgeShape>();
    edge->SetTwoSided(pts[i], pts[i + 1]);
    out.push_back(std::move(edge));
  }
}

std::unique_ptr<Component> EdgeCollider2D::Clone() const {
  auto c = std::make_unique<EdgeCollider2D>();
  CopyTo(*c);
  c->points_ = points_;
  return c;
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  if (points.size() < 3 || !AllFinite(points)) {
    LogWarning("PolygonCollider2D on '" + sceneObject().Name() + "': refusing " +
               std::to_string(points.size()) + " points (it needs 3 or more, all finite)");
    return;
  }
  points_ = std::move(points);
  // A new outline may warn again.
  crossLogged_ = false;
  ShapeChanged();
}

void PolygonCollider2D::BuildShapes(const Affine2D& toBody, Shapes& out) const {
  std::vector<b2Vec2> pts;
  for (Vec2 p : points_) pts.push_back(B2(toBody.Apply(p + Offset())));
  // The shapes are built before the flag is tested, so the flag silences only repeated warnings on
  // later rebuilds.
  if (!PolygonShapes(std::move(pts), out) && !crossLogged_) {
    crossLogged_ = true;
    LogWarning("PolygonCollider2D on '" + sceneObject().Name() + "' crosses itself; only part of it collides");
  }
}

std::unique_ptr<Component> PolygonCollider2D::Clone() const {
  // crossLogged_ is not copied, so a clone with a crossing outline gives its own warning.
  auto c = std::make_unique<PolygonCollider2D>();
  CopyTo(*c);
  c->points_ = points_;
  return c;
}

}  // namespace engine
