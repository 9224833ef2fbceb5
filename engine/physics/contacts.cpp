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

const std::vector<Behaviour*>& PhysicsWorld::Recipients(Collider2D& c) {
  const SceneObject& own = c.sceneObject();
  const SceneObject* body = c.attached_ ? &c.attached_->sceneObject() : nullptr;
  if (body == &own) body = nullptr;
  auto last = [](const SceneObject* o) { return o && !o->Components().empty() ? o->Components().back()->InstanceId() : 0; };
  // Components are only ever appended or removed, so the count and the newest one tell a change.
  Collider2D::RecipientsKey key{own.Components().size(), last(&own), body, body ? body->Components().size() : 0,
                                last(body)};
  if (!(key == c.recipientsKey_)) {
    c.recipientsKey_ = key;
    c.recipients_.clear();
    CollectBehaviours(own, c.recipients_);
    if (body) CollectBehaviours(*body, c.recipients_);
  }
  return c.recipients_;
}

PhysicsWorld::Contact* PhysicsWorld::Touch(Collider2D* x, Collider2D* y, bool trigger, bool& flipped) {
  flipped = x->InstanceId() > y->InstanceId();
  Collider2D* a = flipped ? y : x;
  Collider2D* b = flipped ? x : y;
  uint32_t id = kNoContact;
  for (uint32_t i : a->contactIds_)
    if (pool_[i].b == b) {
      id = i;
      break;
    }
  if (id != kNoContact && pool_[id].stamp == stamp_) return pool_[id].heard ? &pool_[id] : nullptr;
  bool heard = !Recipients(*a).empty() || !Recipients(*b).empty();
  if (id == kNoContact) {
    if (free_.empty()) {
      id = static_cast<uint32_t>(pool_.size());
      pool_.emplace_back();
    } else {
      id = free_.back();
      free_.pop_back();
    }
    Contact& k = pool_[id];
    k.a = a;
    k.b = b;
    k.live = true;
    k.trigger = trigger;
    k.entered = false;
    k.serial = ++serial_;
    a->contactIds_.push_back(id);
    b->contactIds_.push_back(id);
    ++liveContacts_;
  }
  Contact& k = pool_[id];
  if (k.trigger != trigger) {
    // The trigger flag flipped: the old kind of contact ends and the new one begins.
    if (k.entered) exits_.push_back({Phase::Exit, k.trigger, a, b, id, k.serial, k.relativeVelocity});
    k.trigger = trigger;
    k.entered = false;
    k.serial = ++serial_;
  }
  k.stamp = stamp_;
  k.heard = heard;
  k.pointCount = 0;
  k.normal.SetZero();
  auto velocity = [](const Collider2D* c) { return c->attached_ ? B2(c->attached_->preStepVelocity_) : b2Vec2_zero; };
  k.relativeVelocity = velocity(b) - velocity(a);
  if (!k.entered) {
    if (heard) touches_.push_back({Phase::Enter, trigger, a, b, id, k.serial, {}});
    else k.entered = true;  // nobody to tell; its exit is still reported
  } else if (heard) {
    touches_.push_back({Phase::Stay, trigger, a, b, id, k.serial, {}});
  }
  return heard ? &k : nullptr;
}

void PhysicsWorld::Release(uint32_t id) {
  Contact& k = pool_[id];
  for (Collider2D* c : {k.a, k.b}) {
    auto& ids = c->contactIds_;
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it != ids.end()) {
      *it = ids.back();
      ids.pop_back();
    }
  }
  k.live = false;
  k.a = k.b = nullptr;
  free_.push_back(id);
  --liveContacts_;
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
      // Pairs of triggers are found from both sides (and pairs of fixtures more than once).
      Collider2D* lo = c.InstanceId() < o->InstanceId() ? &c : o;
      Collider2D* hi = lo == &c ? o : &c;
      for (uint32_t i : lo->contactIds_)
        if (pool_[i].b == hi && pool_[i].stamp == stamp_) return true;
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
      // The manifold runs from f to g unless swapped; the record runs from a to b.
      if (Contact* k = Touch(&c, o, false, flipped)) AddPoints(*k, wm, count, flipped != swapped);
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
    if (Contact* k = Touch(ColliderOf(fa), ColliderOf(fb), false, flipped)) {
      b2WorldManifold wm;
      bc->GetWorldManifold(&wm);
      AddPoints(*k, wm, bc->GetManifold()->pointCount, flipped);
    }
  }
  for (Collider2D* c : colliders_) {
    if (c->fixtures_.empty()) continue;
    if (c->trigger_) FindTriggerContacts(*c);
    else if (IsKinematic(c->attached_)) FindKinematicContacts(*c);
  }
  for (uint32_t id = 0; id < pool_.size(); ++id) {
    Contact& k = pool_[id];
    if (!k.live || k.stamp == stamp_) continue;
    if (k.entered) exits_.push_back({Phase::Exit, k.trigger, k.a, k.b, id, k.serial, k.relativeVelocity});
    Release(id);
  }
}

void PhysicsWorld::EndContactsOf(Collider2D& c, bool onlyIgnoredPairs) {
  std::vector<uint32_t> ids = c.contactIds_;
  for (uint32_t id : ids) {
    Contact& k = pool_[id];
    if (onlyIgnoredPairs && LayersCollide(k.a->sceneObject().Layer(), k.b->sceneObject().Layer())) continue;
    // A pair whose enter has not been reported yet ends silently.
    if (k.entered) pending_.push_back({Phase::Exit, k.trigger, k.a, k.b, id, k.serial, k.relativeVelocity});
    Release(id);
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
  Contact& live = pool_[e.id];
  if (!live.live || live.serial != e.serial) return;  // ended before its turn
  if (e.phase == Phase::Enter) live.entered = true;
  // A copy: the first side's handlers may end the contact; the second side still hears of it.
  Contact k = live;
  DeliverSide(*e.a, *e.b, e, &k, true);
  DeliverSide(*e.b, *e.a, e, &k, false);
}

void PhysicsWorld::DeliverSide(Collider2D& self, Collider2D& other, const Event& e, const Contact* k, bool selfIsA) {
  if (Recipients(self).empty()) return;
  // A copy: a handler may add components, which refreshes the cache.
  std::vector<Behaviour*> to = self.recipients_;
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
