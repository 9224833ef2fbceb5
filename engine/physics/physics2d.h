#pragma once
// Queries, gravity, the layer collision matrix and debug outlines of the running engine's 2D
// physics. Every query sees the transforms as they are now (moves since the last step included),
// hits triggers as well as solid colliders, and returns its results in a documented order
// (docs/PHYSICS.md): overlaps by increasing z, then creation order; rays by distance, then the
// same. "Ignore Raycast" (layer 2) is left out of the default masks.
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  SceneObject* object = nullptr;        // the collider's own object
  Rigidbody2D* rigidbody = nullptr;     // the body it belongs to, or null
  Vec2 point;                           // world space
  Vec2 normal;                          // surface normal; zero for a point query
  float distance = 0;                   // from the origin along the ray; 0 when it starts inside
  explicit operator bool() const { return collider != nullptr; }
};

using PhysicsDebugLineSink = std::function<void(Vec2 a, Vec2 b, Color c)>;

class Physics2D {
 public:
  static constexpr int IgnoreRaycastLayer = 2;
  static constexpr unsigned AllLayers = 0xffffffffu;
  static constexpr unsigned DefaultRaycastLayers = ~(1u << IgnoreRaycastLayer);
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // Gravity of the current scene; back to (0, -9.81) when the next scene loads.
  static void SetGravity(Vec2 gravity);
  static Vec2 Gravity();
  static constexpr Vec2 DefaultGravity() { return {0, -9.81f}; }

  // --- collision matrix: a project setting, every pair collides by default ---
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  // By layer names (engine/core/layers.h); unknown names are logged and change nothing.
  static void IgnoreLayerCollision(std::string_view layerA, std::string_view layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  // Bit n set = `layer` makes contacts with layer n. Setting it updates the other layers' rows.
  static unsigned GetLayerCollisionMask(int layer);
  static void SetLayerCollisionMask(int layer, unsigned mask);
  static void ResetCollisionMatrix();

  // --- queries ---
  static Collider2D* OverlapPoint(Vec2 point, unsigned layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point, unsigned layerMask = DefaultRaycastLayers);
  static Collider2D* OverlapCircle(Vec2 center, float radius, unsigned layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                                   unsigned layerMask = DefaultRaycastLayers);
  // A ray that starts inside colliders hits them at distance 0. A zero direction is a point query
  // at the origin (whatever the distance).
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = Infinity,
                              unsigned layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = Infinity,
                                              unsigned layerMask = DefaultRaycastLayers);
  // Depth-aware pick: a 3D ray (from a camera, along +z) against the 2D colliders, each lying in
  // the plane of its transform's z. The first hit is the one nearest along the ray. Layer 2 is
  // never hit. `distance` is measured along the ray.
  static RaycastHit2D GetRayIntersection(Vec3 origin, Vec3 direction, float distance = Infinity,
                                         unsigned layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit2D> GetRayIntersectionAll(Vec3 origin, Vec3 direction,
                                                         float distance = Infinity,
                                                         unsigned layerMask = DefaultRaycastLayers);

  // --- debug outlines (off by default; the renderer asks for them when on) ---
  static void SetDebugDraw(bool on);
  static bool DebugDrawEnabled();
  // Every collider in the world as world-space segments: dynamic green, kinematic blue, static
  // grey, triggers yellow.
  static void ForEachDebugLine(const PhysicsDebugLineSink& sink);
};

// True when objects on these layers make contacts under the collision matrix.
bool LayersCollide(int layerA, int layerB);

}  // namespace engine
