// Which collider pairs touch after a step, and the enter / stay / exit reports.
//
// Box2D only makes contacts when a dynamic body takes part. The world keeps its own table of
// touching pairs instead of listening to Box2D: solid pairs with a dynamic body come from
// Box2D's contact list, everything else (all trigger pairs, solid pairs with a kinematic body)
// from overlap tests of its own after the step. Comparing the table with the previous step's
// gives enters, stays and exits, so a pair that keeps touching while a handler switches a body
// type or re-parents an object is neither ended nor begun again.
#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics_util.h"
#include "engine/physics/physics_world.h"

namespace engine {

using namespace physics_detail;

namespace {

bool IsKinematic(const Rigidbody2D* rb) { return rb && rb->BodyType() == RigidbodyType2D::Kinematic; }

// Box2D's manifold for two solid shapes, as Box2D would compute it for a contact between them.
// `swapped` tells that the manifold runs from y to x.
bool Manifold(const b2Fixture* x, const b2Fixture* y, b2WorldManifold& wm, int& count, bool& swapped) {
  const b2Shape* sx = x->GetShape();
  const b2Shape* sy = y->GetShape();
  const b2Transform& tx = x->GetBody()->GetTransform();
  const b2Transform& ty = y->GetBody()->GetTransform();
  // Box2D's collide functions take the "larger" shape first: edge, then polygon, then circle.
  auto rank = [](b2Shape::Type t) { return t == b2Shape::e_edge ? 0 : t == b2Shape::e_polygon ? 1 : 2; };
  swapped = rank(sy->GetType()) < rank(sx->GetType());
  const b2Shape* a = swapped ? sy : sx;
  const b2Shape* b = swapped ? sx : sy;
  const b2Transform& ta = swapped ? ty : tx;
  const b2Transform& tb = swapped ? tx : ty;
  b2Manifold m;
  m.pointCount = 0;
  switch (a->GetType()) {
    case b2Shape::e_edge:
      if (b->GetType() == b2Shape::e_polygon)
        b2CollideEdgeAndPolygon(&m, static_cast<const b2EdgeShape*>(a), ta, static_cast<const b2PolygonShape*>(b), tb);
      else if (b->GetType() == b2Shape::e_circle)
        b2CollideEdgeAndCircle(&m, static_cast<const b2EdgeShape*>(a), ta, static_cast<const b2CircleShape*>(b), tb);
      break;  // edges never collide with edges
    case b2Shape::e_polygon:
      if (b->GetType() == b2Shape::e_polygon)
        b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(a), ta, static_cast<const b2PolygonShape*>(b), tb);
      else
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(a), ta, static_cast<const b2CircleShape*>(b), tb);
      break;
    default:
      b2CollideCircles(&m, static_cast<const b2CircleShape*>(a), ta, static_cast<const b2CircleShape*>(b), tb);
      break;
  }
  count = m.pointCount;
  if (count <= 0) return false;
  wm.Initialize(&m, ta, a->m_radius, tb, b->m_radius);
  return true;
}

bool Listening(const Behaviour* b) {
  return b->Alive() && b->HasAwoken() && b->IsActiveAndEnabled() && !b->DestroyRequested();
}

void CollectBehaviours(const SceneObject& o, std::vector<Behaviour*>& out) {
  for (auto& c : o.Components())
    if (!c->DestroyRequested())
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.push_back(b);
}

}  // namespace

PhysicsWorld::Contact* PhysicsWorld::Touch(Collider2D* x, Collider2D* y, bool trigger, bool& flipped) {
  flipped = x->InstanceId() > y->InstanceId();
  Collider2D* a = flipped ? y : x;
  Collider2D* b = flipped ? x : y;
  PairKey key{a->InstanceId(), b->InstanceId()};
  auto [it, fresh] = contacts_.try_emplace(key);
  Contact& k = it->second;
  if (fresh) {
    k.a = a;
    k.b = b;
    k.trigger = trigger;
    k.entered = false;
    k.serial = ++serial_;
    ++a->contactCount_;
    ++b->contactCount_;
    touches_.push_back({Phase::Enter, trigger, a, b, key, k.serial, {}});
  } else if (k.stamp != stamp_) {
    if (k.trigger != trigger) {
      // The trigger flag flipped: the old kind of contact ends and the new one begins.
      if (k.entered) exits_.push_back({Phase::Exit, k.trigger, a, b, key, k.serial, k.relativeVelocity});
      k.trigger = trigger;
      k.entered = false;
      k.serial = ++serial_;
    }
    touches_.push_back({k.entered ? Phase::Stay : Phase::Enter, trigger, a, b, key, k.serial, {}});
  } else {
    return &k;  // one more fixture pair of a pair already seen this step
  }
  k.stamp = stamp_;
  k.pointCount = 0;
  k.normal.SetZero();
  auto velocity = [](const Collider2D* c) { return c->attached_ ? B2(c->attached_->preStepVelocity_) : b2Vec2_zero; };
  k.relativeVelocity = velocity(b) - velocity(a);
  return &k;
}

void PhysicsWorld::AddPoints(Contact& k, const b2WorldManifold& wm, int count, bool flipped) {
  b2Vec2 n = flipped ? -wm.normal : wm.normal;
  k.normal = n;
  for (int i = 0; i < count && k.pointCount < kMaxPoints; ++i) {
    k.points[k.pointCount] = wm.points[i];
    k.separations[k.pointCount] = wm.separations[i];
    ++k.pointCount;
  }
}

void PhysicsWorld::FindTriggerContacts(Collider2D& c) {
  for (b2Fixture* f : c.fixtures_) {
    const b2Transform& xf = f->GetBody()->GetTransform();
    QueryBox(world_, f->GetAABB(0), [&](b2Fixture* g) {
      Collider2D* o = ColliderOf(g);
      if (o == &c || g->GetBody() == f->GetBody()) return true;
      // A trigger pair needs a Rigidbody2D (of any type) on at least one side.
      if (!c.attached_ && !o->attached_) return true;
      if (!LayersCollide(c.sceneObject().Layer(), o->sceneObject().Layer())) return true;
      PairKey key{std::min(c.InstanceId(), o->InstanceId()), std::max(c.InstanceId(), o->InstanceId())};
      auto it = contacts_.find(key);
      if (it != contacts_.end() && it->second.stamp == stamp_ && it->second.trigger) return true;
      if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, xf, g->GetBody()->GetTransform())) return true;
      bool flipped;
      Touch(&c, o, true, flipped);
      return true;
    });
  }
}

void PhysicsWorld::FindKinematicContacts(Collider2D& c) {
  for (b2Fixture* f : c.fixtures_) {
    QueryBox(world_, f->GetAABB(0), [&](b2Fixture* g) {
      Collider2D* o = ColliderOf(g);
      if (o == &c || o->trigger_ || g->GetBody() == f->GetBody()) return true;
      if (g->GetBody()->GetType() == b2_dynamicBody) return true;  // Box2D's own contact
      // Two kinematic bodies find each other twice; the lower id reports.
      if (IsKinematic(o->attached_) && o->InstanceId() < c.InstanceId()) return true;
      if (!LayersCollide(c.sceneObject().Layer(), o->sceneObject().Layer())) return true;
      b2WorldManifold wm;
      int count;
      bool swapped;
      if (!Manifold(f, g, wm, count, swapped)) return true;
      bool flipped;
      Contact* k = Touch(&c, o, false, flipped);
      // The manifold runs from f to g unless swapped; the record runs from a to b.
      AddPoints(*k, wm, count, flipped != swapped);
      return true;
    });
  }
}

void PhysicsWorld::CollectContacts() {
  ++stamp_;
  for (b2Contact* bc = world_.GetContactList(); bc; bc = bc->GetNext()) {
    if (!bc->IsTouching() || !bc->IsEnabled()) continue;
    b2Fixture* fa = bc->GetFixtureA();
    b2Fixture* fb = bc->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) continue;
    bool flipped;
    Contact* k = Touch(ColliderOf(fa), ColliderOf(fb), false, flipped);
    b2WorldManifold wm;
    bc->GetWorldManifold(&wm);
    AddPoints(*k, wm, bc->GetManifold()->pointCount, flipped);
  }
  for (Collider2D* c : colliders_) {
    if (c->fixtures_.empty()) continue;
    if (c->trigger_) FindTriggerContacts(*c);
    else if (IsKinematic(c->attached_)) FindKinematicContacts(*c);
  }
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    Contact& k = it->second;
    if (k.stamp == stamp_) {
      ++it;
      continue;
    }
    if (k.entered) exits_.push_back({Phase::Exit, k.trigger, k.a, k.b, it->first, k.serial, k.relativeVelocity});
    --k.a->contactCount_;
    --k.b->contactCount_;
    it = contacts_.erase(it);
  }
}

void PhysicsWorld::EndContactsOf(Collider2D& c, bool onlyIgnoredPairs) {
  if (c.contactCount_ == 0) return;
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    Contact& k = it->second;
    bool mine = k.a == &c || k.b == &c;
    if (!mine || (onlyIgnoredPairs && LayersCollide(k.a->sceneObject().Layer(), k.b->sceneObject().Layer()))) {
      ++it;
      continue;
    }
    // A pair whose enter has not been reported yet ends silently.
    if (k.entered) pending_.push_back({Phase::Exit, k.trigger, k.a, k.b, it->first, k.serial, k.relativeVelocity});
    --k.a->contactCount_;
    --k.b->contactCount_;
    it = contacts_.erase(it);
  }
}

void PhysicsWorld::Dispatch() {
  if (dispatching_) return;
  dispatching_ = true;
  // Handlers may end more contacts (deactivating, destroying, changing layers); their exits are
  // reported in the same dispatch, a bounded number of rounds deep.
  for (int round = 0; round < 8; ++round) {
    if (pending_.empty() && exits_.empty() && touches_.empty()) break;
    std::vector<Event> batch;
    batch.swap(pending_);
    batch.insert(batch.end(), exits_.begin(), exits_.end());
    batch.insert(batch.end(), touches_.begin(), touches_.end());
    exits_.clear();
    touches_.clear();
    for (const Event& e : batch) Deliver(e);
  }
  dispatching_ = false;
}

void PhysicsWorld::FlushPendingFor(Collider2D& c) {
  std::vector<Event> mine;
  auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                     [&c](const Event& e) { return e.a != &c && e.b != &c; });
  mine.assign(split, pending_.end());
  pending_.erase(split, pending_.end());
  for (const Event& e : mine) Deliver(e);
}

void PhysicsWorld::Deliver(const Event& e) {
  if (e.phase == Phase::Exit) {
    DeliverSide(*e.a, *e.b, e, nullptr, true);
    DeliverSide(*e.b, *e.a, e, nullptr, false);
    return;
  }
  auto it = contacts_.find(e.key);
  if (it == contacts_.end() || it->second.serial != e.serial) return;  // ended before its turn
  if (e.phase == Phase::Enter) it->second.entered = true;
  // A copy: the first side's handlers may end the contact; the second side still hears of it.
  Contact k = it->second;
  DeliverSide(*e.a, *e.b, e, &k, true);
  DeliverSide(*e.b, *e.a, e, &k, false);
}

void PhysicsWorld::DeliverSide(Collider2D& self, Collider2D& other, const Event& e, const Contact* k, bool selfIsA) {
  std::vector<Behaviour*> to;
  CollectBehaviours(self.sceneObject(), to);
  if (self.attached_ && &self.attached_->sceneObject() != &self.sceneObject())
    CollectBehaviours(self.attached_->sceneObject(), to);
  if (to.empty()) return;
  if (e.trigger) {
    for (Behaviour* b : to) {
      if (!Listening(b)) continue;
      switch (e.phase) {
        case Phase::Enter: b->OnTriggerEnter2D(other); break;
        case Phase::Stay: b->OnTriggerStay2D(other); break;
        case Phase::Exit: b->OnTriggerExit2D(other); break;
      }
    }
    return;
  }
  Collision2D col;
  col.collider = &self;
  col.other = &other;
  col.otherObject = &other.sceneObject();
  col.otherRigidbody = other.attached_;
  b2Vec2 rv = k ? k->relativeVelocity : e.relativeVelocity;
  col.relativeVelocity = selfIsA ? V2(rv) : V2(-rv);
  if (k) {
    // The record's normal runs from a to b; reports give it pointing at this side.
    b2Vec2 n = selfIsA ? -k->normal : k->normal;
    for (int i = 0; i < k->pointCount; ++i) col.contacts.push_back({V2(k->points[i]), V2(n), k->separations[i]});
  }
  for (Behaviour* b : to) {
    if (!Listening(b)) continue;
    switch (e.phase) {
      case Phase::Enter: b->OnCollisionEnter2D(col); break;
      case Phase::Stay: b->OnCollisionStay2D(col); break;
      case Phase::Exit: b->OnCollisionExit2D(col); break;
    }
  }
}

}  // namespace engine
