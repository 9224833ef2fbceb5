#pragma once
// The 2D simulation behind Rigidbody2D, the colliders and Physics2D: one Box2D world per engine,
// created by the engine on first use (Engine::EnsureSubsystem). Each fixed step it mirrors the
// transforms into Box2D, steps, writes dynamic bodies back, works out which collider pairs touch
// and then reports enter / stay / exit to the behaviours. The contact rule is in docs/PHYSICS.md.
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/subsystem.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

namespace physics_detail {
struct Pose;
}

class Engine;
class SceneObject;

class PhysicsWorld : public Subsystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The running engine's world (created if needed); aborts when no engine runs.
  static PhysicsWorld& Get();

  void FixedStep(float fixedDeltaTime) override;
  void SceneUnloaded() override;

  void SetGravity(Vec2 gravity);
  Vec2 Gravity() const;

  // Brings Box2D up to date with components and transforms; queries call it first.
  void Sync();
  // Collider pairs currently touching (for tests and the debug overlay).
  int ContactCount() const { return liveContacts_; }
  // Box2D fixtures made so far (a collider reshaped in place makes none).
  uint64_t FixturesMade() const { return fixturesMade_; }
  b2World& Box2DWorld() { return world_; }

  // Queries (see Physics2D).
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, unsigned layerMask);
  std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, unsigned layerMask);
  std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance, unsigned layerMask);
  std::vector<RaycastHit2D> RayIntersectionAll(Vec3 origin, Vec3 direction, float distance, unsigned layerMask);
  void ForEachDebugLine(const PhysicsDebugLineSink& sink);

  // Called by the components.
  void Add(Rigidbody2D& body);
  void Remove(Rigidbody2D& body);
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void BodyChanged(Rigidbody2D& body);
  void BodyTypeChanged(Rigidbody2D& body);
  void RefreshMass(Rigidbody2D& body) { ApplyMass(body); }
  // Nearest body up the collider's parent chain (the first Rigidbody2D of each object counts).
  Rigidbody2D* FindOwnerOf(const Collider2D& collider) const;
  void ColliderDeactivated(Collider2D& collider);
  void LayerChanged(Collider2D& collider);
  void MatrixChanged();

 private:
  static constexpr int kMaxPoints = 8;
  static constexpr uint32_t kNoContact = ~0u;
  // A touching pair of colliders, kept from step to step.
  struct Contact {
    Collider2D* a;  // lower instance id
    Collider2D* b;
    bool live;
    bool trigger;
    bool entered;
    bool heard;  // a behaviour listens on one side: worth contact points and stay reports
    uint32_t stamp;
    uint64_t serial;
    int pointCount;
    b2Vec2 points[kMaxPoints];
    float separations[kMaxPoints];
    b2Vec2 normal;            // from a towards b
    b2Vec2 relativeVelocity;  // b's minus a's
  };
  enum class Phase { Enter, Stay, Exit };
  struct Event {
    Phase phase;
    bool trigger;
    Collider2D* a;
    Collider2D* b;
    uint32_t id;
    uint64_t serial;
    b2Vec2 relativeVelocity;
  };
  class Filter : public b2ContactFilter {
   public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  };

  void CreateBody(Rigidbody2D& rb);
  void DestroyBody(Rigidbody2D& rb);
  void Teleport(Rigidbody2D& rb);
  void ApplyMass(Rigidbody2D& rb);
  void SyncCollider(Collider2D& c);
  void ClearFixtures(Collider2D& c);
  void RemoveFromWorld(Collider2D& c);
  // `moveTo`: where `body` (the collider's own) goes first, if anywhere.
  void Rebuild(Collider2D& c, const Affine2D& toBody, b2Body* body, const std::optional<physics_detail::Pose>& moveTo);
  // Gives the collider's fixtures on `body` the geometry of `shapes` in place (and moves the
  // body to `moveTo`); false, nothing changed, when they do not match one for one.
  bool Reshape(Collider2D& c, std::vector<std::unique_ptr<b2Shape>>& shapes, b2Body* body,
               const std::optional<physics_detail::Pose>& moveTo);
  void WriteBack();
  uint64_t fixturesMade_ = 0;

  void CollectContacts();
  void FindTriggerContacts(Collider2D& c);
  void FindKinematicContacts(Collider2D& c);
  // The pair's record, marked as touching in this step; null when already marked (another
  // fixture pair of the same colliders) and it needs no contact points.
  Contact* Touch(Collider2D* x, Collider2D* y, bool trigger, bool& flipped);
  void AddPoints(Contact& k, const b2WorldManifold& wm, int count, bool flipped);
  void Release(uint32_t id);
  const std::vector<Behaviour*>& Recipients(Collider2D& c);
  void EndContactsOf(Collider2D& c, bool onlyIgnoredPairs);
  void Dispatch();
  void FlushPendingFor(Collider2D& c);
  void Deliver(const Event& e);
  void DeliverSide(Collider2D& self, Collider2D& other, const Event& e, const Contact* k, bool selfIsA);

  b2World world_;
  Filter filter_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::unordered_map<const SceneObject*, Rigidbody2D*> bodyOf_;
  std::vector<Contact> pool_;
  std::vector<uint32_t> free_;
  int liveContacts_ = 0;
  std::vector<Event> pending_;  // exits of contacts ended between steps
  std::vector<Event> exits_;
  std::vector<Event> touches_;
  uint32_t stamp_ = 0;
  uint64_t serial_ = 0;
  bool structureDirty_ = true;
  bool dispatching_ = false;
};

}  // namespace engine
