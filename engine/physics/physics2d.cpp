/*
 * Answers point, circle and ray questions about the colliders of the running world, and holds the
 * matrix that decides which layers make contacts. The static Physics2D functions are thin: queries
 * go to PhysicsWorld, and the single-result ones take the front of its sorted list. The
 * PhysicsWorld queries check their input, bring the world up to date, gather colliders that pass
 * the layer mask and sort them. The matrix is process-wide and outlives any one world; its writers
 * keep it symmetric and then notify the world if there is one, while the contact search reads it
 * through LayersCollide.
 */
#include "engine/physics/physics2d.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics_util.h"
#include "engine/physics/physics_world.h"

namespace engine {

using namespace physics_detail;

namespace {

// Row n: the layers that layer n makes contacts with. A project setting, like the layer names.
std::array<unsigned, Layers::Count>& Matrix() {
  // Built on first use, so code that runs during static initialisation can already read or change
  // the matrix.
  static std::array<unsigned, Layers::Count> rows = [] {
    std::array<unsigned, Layers::Count> r;
    r.fill(Physics2D::AllLayers);
    return r;
  }();
  return rows;
}

// Only a flag for callers to ask about; ForEachDebugLine draws whether it is set or not.
bool g_debugDraw = false;

// Must pass before a layer is used as a row index or a shift count, since both are undefined out
// of range. `what` names the calling function in the log.
bool ValidLayer(int layer, const char* what) {
  if (layer >= 0 && layer < Layers::Count) return true;
  LogError(std::string(what) + ": layer out of range: " + std::to_string(layer));
  return false;
}

// Without an engine or a physics world the edit still stands, because the matrix is not part of
// the world.
void NotifyWorld() {
  if (Engine* e = Engine::Current())
    if (auto* w = e->GetSubsystem<PhysicsWorld>()) w->MatrixChanged();
}

float Depth(const Collider2D* c) { return c->transform().Position().z; }

// Overlaps: nearest the camera (lowest z) first, then creation order.
void SortByDepth(std::vector<Collider2D*>& v) {
  // Depths are compared exactly: a tolerance would make "equal" non-transitive, which
  // std::stable_sort does not allow.
  std::stable_sort(v.begin(), v.end(), [](Collider2D* x, Collider2D* y) {
    float zx = Depth(x), zy = Depth(y);
    if (zx != zy) return zx < zy;
    return x->InstanceId() < y->InstanceId();
  });
}

// RaycastAll fills its list from an unordered_map, so these tie-breaks are what make the order
// repeatable. Two hits at distance 0 with z 3 and z 1 come out as z 1, then z 3.
void SortHits(std::vector<RaycastHit2D>& v) {
  std::stable_sort(v.begin(), v.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    float zx = Depth(x.collider), zy = Depth(y.collider);
    if (zx != zy) return zx < zy;
    return x.collider->InstanceId() < y.collider->InstanceId();
  });
}

RaycastHit2D HitOf(Collider2D* c, Vec2 point, Vec2 normal, float distance) {
  return {c, &c->sceneObject(), c->AttachedRigidbody(), point, normal, distance};
}

bool InMask(const Collider2D* c, unsigned mask) { return (mask & Layers::Mask(c->sceneObject().Layer())) != 0; }

// Keeps one hit for each collider, the nearest, because a collider may own several fixtures and
// Box2D reports fixtures in no useful order.
class RayAdapter : public b2RayCastCallback {
 public:
  RayAdapter(unsigned mask, float length) : mask_(mask), length_(length) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* c = ColliderOf(f);
    // To Box2D, -1 means "ignore this fixture and go on"; 0 would end the whole cast.
    if (!InMask(c, mask_)) return -1;
    auto [it, fresh] = best.try_emplace(c, RaycastHit2D{});
    // A fresh entry has distance 0, which no hit could beat, so `fresh` forces the first write.
    // With length 10, fractions 0.5 and then 0.3 store 5 and then replace it with 3.
    if (fresh || fraction * length_ < it->second.distance) it->second = HitOf(c, V2(point), V2(normal), fraction * length_);
    return 1;  // every hit, not only the nearest
  }
  std::unordered_map<Collider2D*, RaycastHit2D> best;

 private:
  unsigned mask_;
  float length_;
};

bool Contains(const std::vector<b2Fixture*>& fixtures, b2Vec2 p) {
  for (b2Fixture* f : fixtures)
    if (f->TestPoint(p)) return true;
  return false;
}

}  // namespace

// Out of range layers collide with nothing and are not logged, as this runs for each candidate
// pair in the contact search. The order of the arguments doesn't matter as long as the matrix
// stays symmetric.
bool LayersCollide(int layerA, int layerB) {
  if (layerA < 0 || layerA >= Layers::Count || layerB < 0 || layerB >= Layers::Count) return false;
  return (Matrix()[static_cast<size_t>(layerA)] >> layerB) & 1u;
}

// ---------------------------------------------------------------- Physics2D

void Physics2D::SetGravity(Vec2 gravity) { PhysicsWorld::Get().SetGravity(gravity); }
Vec2 Physics2D::Gravity() { return PhysicsWorld::Get().Gravity(); }

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a, "IgnoreLayerCollision") || !ValidLayer(b, "IgnoreLayerCollision")) return;
  auto& m = Matrix();
  // Called for both directions: ignoring layers 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
  // Writing one alone would make LayersCollide depend on argument order.
  auto set = [&](int row, int col) {
    if (ignore) m[static_cast<size_t>(row)] &= ~(1u << col);
    else m[static_cast<size_t>(row)] |= 1u << col;
  };
  set(a, b);
  set(b, a);
  // Comes after both rows are written, so the world never reacts to a half-changed matrix.
  NotifyWorld();
}

void Physics2D::IgnoreLayerCollision(std::string_view a, std::string_view b, bool ignore) {
  int la = Layers::NameToLayer(a), lb = Layers::NameToLayer(b);
  if (la < 0 || lb < 0) {
    // When both names are unknown, only the first is reported.
    LogError("IgnoreLayerCollision: no layer named '" + std::string(la < 0 ? a : b) + "'");
    return;
  }
  IgnoreLayerCollision(la, lb, ignore);
}

// A bad layer is logged and gives false, the same answer as for a pair that does collide.
bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
  if (!ValidLayer(a, "GetIgnoreLayerCollision") || !ValidLayer(b, "GetIgnoreLayerCollision")) return false;
  return !LayersCollide(a, b);
}

unsigned Physics2D::GetLayerCollisionMask(int layer) {
  if (!ValidLayer(layer, "GetLayerCollisionMask")) return 0;
  return Matrix()[static_cast<size_t>(layer)];
}

// Replaces the whole row of `layer` and mirrors it into that layer's column. For layer 3 and a
// mask with only bit 1 set, row 1 gains bit 3 and the other rows lose it, row 3 included.
void Physics2D::SetLayerCollisionMask(int layer, unsigned mask) {
  if (!ValidLayer(layer, "SetLayerCollisionMask")) return;
  auto& m = Matrix();
  for (int other = 0; other < Layers::Count; ++other) {
    bool on = (mask >> other) & 1u;
    // When `other` equals `layer`, both pairs are the same cell and it is written twice with the
    // same value.
    for (auto [row, col] : {std::pair{layer, other}, std::pair{other, layer}}) {
      if (on) m[static_cast<size_t>(row)] |= 1u << col;
      else m[static_cast<size_t>(row)] &= ~(1u << col);
    }
  }
  NotifyWorld();
}

void Physics2D::ResetCollisionMatrix() {
  Matrix().fill(AllLayers);
  NotifyWorld();
}

// Finds and sorts all the overlaps to return the first, so it costs as much as OverlapPointAll.
// Null when nothing is hit.
Collider2D* Physics2D::OverlapPoint(Vec2 point, unsigned layerMask) {
  auto all = PhysicsWorld::Get().OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, unsigned layerMask) {
  return PhysicsWorld::Get().OverlapPointAll(point, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, unsigned layerMask) {
  auto all = PhysicsWorld::Get().OverlapCircleAll(center, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, unsigned layerMask) {
  return PhysicsWorld::Get().OverlapCircleAll(center, radius, layerMask);
}

// A miss is a default RaycastHit2D, which tests false.
RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
  auto all = PhysicsWorld::Get().RaycastAll(origin, direction, distance, layerMask);
  return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
  return PhysicsWorld::Get().RaycastAll(origin, direction, distance, layerMask);
}

RaycastHit2D Physics2D::GetRayIntersection(Vec3 origin, Vec3 direction, float distance, unsigned layerMask) {
  auto all = PhysicsWorld::Get().RayIntersectionAll(origin, direction, distance, layerMask);
  return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(Vec3 origin, Vec3 direction, float distance,
                                                           unsigned layerMask) {
  return PhysicsWorld::Get().RayIntersectionAll(origin, direction, distance, layerMask);
}

void Physics2D::SetDebugDraw(bool on) { g_debugDraw = on; }
bool Physics2D::DebugDrawEnabled() { return g_debugDraw; }

// Does nothing when there is no engine or no physics world.
void Physics2D::ForEachDebugLine(const PhysicsDebugLineSink& sink) {
  if (Engine* e = Engine::Current())
    if (auto* w = e->GetSubsystem<PhysicsWorld>()) w->ForEachDebugLine(sink);
}

// ---------------------------------------------------------------- PhysicsWorld queries

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point, unsigned layerMask) {
  std::vector<Collider2D*> out;
  if (!Finite(point)) {
    LogWarning("OverlapPoint: no hits for the point (" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")");
    return out;
  }
  // Has to precede the query, or fixtures would be tested where they stood before the latest
  // transform changes.
  Sync();
  b2Vec2 p = B2(point);
  // A tiny box around the point only picks candidates; TestPoint below decides with the exact
  // point.
  b2AABB box{p - b2Vec2(1e-4f, 1e-4f), p + b2Vec2(1e-4f, 1e-4f)};
  QueryBox(world_, box, [&](b2Fixture* f) {
    Collider2D* c = ColliderOf(f);
    // The search of `out` keeps a collider with several overlapping fixtures from being listed
    // twice.
    if (InMask(c, layerMask) && std::find(out.begin(), out.end(), c) == out.end() && f->TestPoint(p))
      out.push_back(c);
    return true;
  });
  SortByDepth(out);
  return out;
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, unsigned layerMask) {
  std::vector<Collider2D*> out;
  // A radius of 0 is accepted; a negative or non-finite one is not.
  if (!Finite(center) || !Finite(radius) || radius < 0) {
    LogWarning("OverlapCircle: no hits for a circle of radius " + std::to_string(radius) + " at (" +
               std::to_string(center.x) + ", " + std::to_string(center.y) + ")");
    return out;
  }
  Sync();
  b2CircleShape circle;
  // The centre goes into the shape itself, so the identity transform leaves the circle in world
  // space.
  circle.m_p = B2(center);
  circle.m_radius = radius;
  b2Transform identity;
  identity.SetIdentity();
  b2AABB box;
  circle.ComputeAABB(&box, identity, 0);
  QueryBox(world_, box, [&](b2Fixture* f) {
    Collider2D* c = ColliderOf(f);
    if (InMask(c, layerMask) && std::find(out.begin(), out.end(), c) == out.end() &&
        b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
      out.push_back(c);
    return true;
  });
  SortByDepth(out);
  return out;
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
  std::vector<RaycastHit2D> hits;
  // Infinity is the default distance and must pass, so only NaN and negative values are refused
  // here.
  if (!Finite(origin) || !Finite(direction) || std::isnan(distance) || distance < 0) {
    LogWarning("Raycast: no hits for a ray from (" + std::to_string(origin.x) + ", " + std::to_string(origin.y) +
               ") along (" + std::to_string(direction.x) + ", " + std::to_string(direction.y) + ") over " +
               std::to_string(distance));
    return hits;
  }
  float len = direction.Length();
  // A direction too short to normalise becomes zero, which leaves only the point query below. That
  // query also does the Sync for the ray cast.
  Vec2 dir = len > 1e-6f ? direction / len : Vec2{};
  // Colliders that contain the origin are hit where the ray starts.
  for (Collider2D* c : OverlapPointAll(origin, layerMask)) hits.push_back(HitOf(c, origin, -dir, 0));
  if (len > 1e-6f && distance > 0) {
    // Box2D gets a finite end point, and its fractions are scaled back by this same length. Hits
    // beyond kMaxRayLength are not found, even for an infinite distance.
    float length = std::min(distance, kMaxRayLength);
    RayAdapter cb(layerMask, length);
    world_.RayCast(&cb, B2(origin), B2(origin + dir * length));
    for (auto& [c, hit] : cb.best) {
      // A collider can hold the origin in one fixture and be struck again in another; its hit at
      // distance 0 wins. The `c = c` capture is there because C++17 lambdas cannot capture a
      // structured binding directly.
      bool inside = std::any_of(hits.begin(), hits.end(), [c = c](const RaycastHit2D& h) { return h.collider == c; });
      if (!inside) hits.push_back(hit);
    }
  }
  SortHits(hits);
  return hits;
}

std::vector<RaycastHit2D> PhysicsWorld::RayIntersectionAll(Vec3 origin, Vec3 direction, float distance,
                                                           unsigned layerMask) {
  std::vector<RaycastHit2D> hits;
  float len = direction.Length();
  if (!Finite(origin) || !Finite(direction) || len < 1e-6f || std::isnan(distance) || distance < 0) {
    LogWarning("GetRayIntersection: no hits for a ray from (" + std::to_string(origin.x) + ", " +
               std::to_string(origin.y) + ", " + std::to_string(origin.z) + ") along (" + std::to_string(direction.x) +
               ", " + std::to_string(direction.y) + ", " + std::to_string(direction.z) + ") over " +
               std::to_string(distance));
    return hits;
  }
  Sync();
  layerMask &= Physics2D::DefaultRaycastLayers;
  // With a unit direction, t below is a distance along the ray and can be compared with maxT.
  Vec3 n = direction / len;
  if (std::abs(n.z) < 1e-6f) return hits;  // parallel to every collider's plane
  float maxT = std::min(distance, kMaxRayLength);
  // Each collider lies at its own z, so a slanted ray meets each plane at a different point and
  // one box query would not do.
  for (Collider2D* c : colliders_) {
    if (c->fixtures_.empty() || !InMask(c, layerMask)) continue;
    // From (0, 0, -8) along (3, 0, 4), n is (0.6, 0, 0.8); a collider at z 0 gives t = 10 and the
    // point (6, 0). A negative t lies behind the origin.
    float t = (c->transform().Position().z - origin.z) / n.z;
    if (t < 0 || t > maxT) continue;
    Vec2 p{origin.x + n.x * t, origin.y + n.y * t};
    if (Contains(c->fixtures_, B2(p))) hits.push_back(HitOf(c, p, {}, t));
  }
  SortHits(hits);
  return hits;
}

void PhysicsWorld::ForEachDebugLine(const PhysicsDebugLineSink& sink) {
  Sync();
  for (Collider2D* c : colliders_) {
    if (c->fixtures_.empty()) continue;
    Color color{0.75f, 0.75f, 0.75f};
    // Tested first, so a trigger is yellow whatever body it belongs to.
    if (c->trigger_) color = {1, 0.85f, 0.2f};
    else if (c->attached_ && c->attached_->BodyType() == RigidbodyType2D::Dynamic) color = {0.3f, 0.9f, 0.4f};
    else if (c->attached_ && c->attached_->BodyType() == RigidbodyType2D::Kinematic) color = {0.35f, 0.6f, 1};
    for (b2Fixture* f : c->fixtures_) {
      const b2Transform& xf = f->GetBody()->GetTransform();
      const b2Shape* s = f->GetShape();
      if (s->GetType() == b2Shape::e_polygon) {
        auto* poly = static_cast<const b2PolygonShape*>(s);
        // Vertices are in body space, hence b2Mul; the modulo joins the last vertex to the first.
        for (int i = 0; i < poly->m_count; ++i)
          sink(V2(b2Mul(xf, poly->m_vertices[i])), V2(b2Mul(xf, poly->m_vertices[(i + 1) % poly->m_count])), color);
      } else if (s->GetType() == b2Shape::e_circle) {
        auto* circle = static_cast<const b2CircleShape*>(s);
        b2Vec2 center = b2Mul(xf, circle->m_p);
        constexpr int kSegments = 24;
        for (int i = 0; i < kSegments; ++i) {
          // Steps of 15 degrees; the last segment ends at a full turn and closes the circle.
          float a0 = 2 * kPi * i / kSegments, a1 = 2 * kPi * (i + 1) / kSegments;
          b2Vec2 p0 = center + circle->m_radius * b2Vec2(std::cos(a0), std::sin(a0));
          b2Vec2 p1 = center + circle->m_radius * b2Vec2(std::cos(a1), std::sin(a1));
          sink(V2(p0), V2(p1), color);
        }
        // A spoke, so that rotation shows.
        sink(V2(center), V2(center + circle->m_radius * xf.q.GetXAxis()), color);
      } else if (s->GetType() == b2Shape::e_edge) {
        auto* edge = static_cast<const b2EdgeShape*>(s);
        sink(V2(b2Mul(xf, edge->m_vertex1)), V2(b2Mul(xf, edge->m_vertex2)), color);
      }
    }
  }
}

}  // namespace engine
