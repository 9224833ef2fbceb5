#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics_util.h"

namespace engine {

using namespace physics_detail;

namespace {
// Destruction can be requested for the component alone or for its whole object; either one takes
// it out of the simulation at the next sync.
bool Dying(const Component& c) { return c.DestroyRequested() || c.sceneObject().DestroyRequested(); }
}  // namespace

PhysicsWorld::PhysicsWorld() : world_(B2(Physics2D::DefaultGravity())) {
  world_.SetContactFilter(&filter_);
  // Most actors are moved by code; a sleeping body would miss a platform turning under it.
  world_.SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() {
  // Components normally detach first (the engine destroys objects before its subsystems).
  for (Collider2D* c : colliders_) {
    // The bodies and fixtures die with world_, so the components must drop their pointers to them.
    // A null world_ also stops a Rigidbody2D destroyed later from calling Remove on a world that
    // is gone.
    c->world_ = nullptr;
    c->fixtures_.clear();
    c->ownBody_ = nullptr;
  }
  for (Rigidbody2D* rb : bodies_) {
    rb->world_ = nullptr;
    rb->body_ = nullptr;
  }
}

PhysicsWorld& PhysicsWorld::Get() { return Engine::Get().EnsureSubsystem<PhysicsWorld>(); }

bool PhysicsWorld::Filter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // Trigger contacts are found by the world itself, whatever the body types.
  if (a->IsSensor() || b->IsSensor()) return false;
  return LayersCollide(ColliderOf(a)->sceneObject().Layer(), ColliderOf(b)->sceneObject().Layer());
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
  // A single NaN here would spread through the velocities into the position of each dynamic body
  // that gravity acts on.
  if (!Finite(gravity)) {
    LogWarning("refusing a non-finite gravity");
    return;
  }
  world_.SetGravity(B2(gravity));
}

Vec2 PhysicsWorld::Gravity() const { return V2(world_.GetGravity()); }

// Gravity changed by one scene does not carry over into the next.
void PhysicsWorld::SceneUnloaded() { world_.SetGravity(B2(Physics2D::DefaultGravity())); }

// ---------------------------------------------------------------- registration

void PhysicsWorld::Add(Rigidbody2D& rb) {
  bodies_.push_back(&rb);
  // try_emplace keeps an existing entry, so the first body of an object stays the registered one
  // and a later one is only marked as a duplicate, which Sync never gives a Box2D body.
  auto [it, fresh] = bodyOf_.try_emplace(&rb.sceneObject(), &rb);
  if (!fresh) {
    rb.duplicate_ = true;
    LogWarning("'" + rb.sceneObject().Name() + "' has a second Rigidbody2D; it is ignored");
  }
  structureDirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody2D& rb) {
  if (rb.body_) DestroyBody(rb);
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &rb), bodies_.end());
  auto it = bodyOf_.find(&rb.sceneObject());
  // Removing a duplicate leaves the map alone. When the registered body goes, the earliest added
  // duplicate on the same object takes its place and gets its Box2D body at the next sync.
  if (it != bodyOf_.end() && it->second == &rb) {
    bodyOf_.erase(it);
    for (Rigidbody2D* other : bodies_)
      if (other->duplicate_ && &other->sceneObject() == &rb.sceneObject()) {
        other->duplicate_ = false;
        bodyOf_[&rb.sceneObject()] = other;
        break;
      }
  }
  for (Collider2D* c : colliders_)
    if (c->attached_ == &rb) {
      // Clears what would become a dangling pointer and makes the next sync search the parents
      // again for another owner.
      c->attached_ = nullptr;
      c->ownerDirty_ = true;
    }
  structureDirty_ = true;
}

void PhysicsWorld::Add(Collider2D& c) {
  colliders_.push_back(&c);
  // Nothing is built here; the two flags make the next sync find the owner and create the
  // fixtures.
  c.shapeDirty_ = c.ownerDirty_ = true;
}

void PhysicsWorld::Remove(Collider2D& c) {
  // The order matters: leaving the world ends the contacts, the flush then reports their exits
  // while the collider still exists, and last the queued events that name it are erased, because
  // they hold raw pointers.
  RemoveFromWorld(c);
  FlushPendingFor(c);
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
  auto mentions = [&c](const Event& e) { return e.a == &c || e.b == &c; };
  for (auto* list : {&exits_, &touches_})
    list->erase(std::remove_if(list->begin(), list->end(), mentions), list->end());
}

void PhysicsWorld::BodyChanged(Rigidbody2D& rb) {
  structureDirty_ = true;
  for (Collider2D* c : colliders_)
    if (c->attached_ == &rb) c->shapeDirty_ = true;  // material may have changed
}

void PhysicsWorld::BodyTypeChanged(Rigidbody2D&) { structureDirty_ = true; }

void PhysicsWorld::ColliderDeactivated(Collider2D& c) { RemoveFromWorld(c); }

void PhysicsWorld::LayerChanged(Collider2D& c) {
  // Refilter makes Box2D ask the filter again about existing pairs and look for new ones. The
  // world's own contact records are separate and are ended below, limited to pairs that are now
  // ignored.
  for (b2Fixture* f : c.fixtures_) f->Refilter();
  EndContactsOf(c, true);
}

void PhysicsWorld::MatrixChanged() {
  for (Collider2D* c : colliders_)
    for (b2Fixture* f : c->fixtures_) f->Refilter();
  for (Collider2D* c : colliders_) EndContactsOf(*c, true);
}

Rigidbody2D* PhysicsWorld::FindOwnerOf(const Collider2D& c) const {
  // The walk starts at the collider's own object. A body about to be destroyed is passed over in
  // favour of one further up, but an inactive or disabled body still counts as the owner, and
  // SyncCollider then keeps the collider out of the world.
  for (const Transform* t = &c.transform(); t; t = t->Parent()) {
    auto it = bodyOf_.find(&t->sceneObject());
    if (it != bodyOf_.end() && !it->second->DestroyRequested()) return it->second;
  }
  return nullptr;
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::CreateBody(Rigidbody2D& rb) {
  Pose pose = PoseOf(rb.transform());
  // body_ stays null, so each later sync tries again until the pose is finite; badPoseLogged_
  // limits the warning to one per bad spell.
  if (!pose.ok) {
    if (!rb.badPoseLogged_)
      LogWarning("Rigidbody2D on '" + rb.sceneObject().Name() + "' has a non-finite position; not simulated");
    rb.badPoseLogged_ = true;
    return;
  }
  rb.badPoseLogged_ = false;
  b2BodyDef def;
  switch (rb.type_) {
    case RigidbodyType2D::Dynamic: def.type = b2_dynamicBody; break;
    case RigidbodyType2D::Kinematic: def.type = b2_kinematicBody; break;
    case RigidbodyType2D::Static: def.type = b2_staticBody; break;
  }
  def.position = pose.p;
  def.angle = pose.angle;
  def.linearVelocity = B2(rb.velocity_);
  // Components speak degrees and Box2D radians: 180 degrees per second becomes about 3.14.
  def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
  def.linearDamping = rb.linearDrag_;
  def.angularDamping = rb.angularDrag_;
  def.gravityScale = rb.gravityScale_;
  def.fixedRotation = rb.freezeRotation_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = world_.CreateBody(&def);
  // Marks the current transform as already taken over, so that the next sync does not teleport the
  // new body to where it is.
  rb.seenVersion_ = rb.transform().Version();
  rb.writtenVersion_ = 0;
  rb.syncedPosition_ = V2(pose.p);
  rb.syncedAngle_ = pose.angle;
  rb.massDirty_ = true;
  // Bodies are synced before colliders, so within the same Sync this makes the colliders look up
  // their owner and build fixtures on the new body.
  structureDirty_ = true;
}

void PhysicsWorld::DestroyBody(Rigidbody2D& rb) {
  // Saved so that CreateBody can give the motion back if the body returns, for instance after
  // being disabled and enabled again.
  rb.velocity_ = V2(rb.body_->GetLinearVelocity());
  rb.angularVelocity_ = rb.body_->GetAngularVelocity() * kRad2Deg;
  // Colliders keep their contacts: they move to another body (or their own) at the next sync,
  // unless they leave the world, which ends their contacts there.
  std::vector<Collider2D*> owned;
  // Owners are gathered first because clearing fixtures changes the list being walked. A collider
  // with several fixtures is entered once.
  for (b2Fixture* f = rb.body_->GetFixtureList(); f; f = f->GetNext()) {
    Collider2D* c = ColliderOf(f);
    if (std::find(owned.begin(), owned.end(), c) == owned.end()) owned.push_back(c);
  }
  for (Collider2D* c : owned) {
    ClearFixtures(*c);
    c->ownerDirty_ = c->shapeDirty_ = true;
  }
  // Box2D destroys a body's remaining fixtures along with it, so the colliders had to let go of
  // theirs before this call.
  world_.DestroyBody(rb.body_);
  rb.body_ = nullptr;
  structureDirty_ = true;
}

void PhysicsWorld::Teleport(Rigidbody2D& rb) {
  // Noted before the pose is checked, so a bad pose is not examined again until the transform
  // changes once more.
  rb.seenVersion_ = rb.transform().Version();
  Pose pose = PoseOf(rb.transform());
  if (!pose.ok) {
    if (!rb.badPoseLogged_)
      LogWarning("Rigidbody2D on '" + rb.sceneObject().Name() + "' was moved to a non-finite position; kept where it was");
    rb.badPoseLogged_ = true;
    return;
  }
  rb.badPoseLogged_ = false;
  // The version also rises for changes that leave the 2D pose equal; those must not disturb the
  // body.
  if (pose.p == rb.body_->GetPosition() && pose.angle == rb.body_->GetAngle()) return;
  rb.body_->SetTransform(pose.p, pose.angle);
  rb.body_->SetAwake(true);
  rb.syncedPosition_ = V2(pose.p);
  rb.syncedAngle_ = pose.angle;
}

void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
  rb.massDirty_ = false;
  if (!rb.body_ || rb.body_->GetType() != b2_dynamicBody) return;
  // Box2D's mass comes from the shapes' areas; keep its centre and inertia, scaled to our mass.
  rb.body_->ResetMassData();
  b2MassData md;
  rb.body_->GetMassData(&md);
  float cc = b2Dot(md.center, md.center);
  if (rb.body_->GetFixtureList() && md.mass > 0) {
    float k = rb.mass_ / md.mass;
    md.I = (md.I - md.mass * cc) * k + rb.mass_ * cc;
  } else {
    // Without shapes there is no centre or inertia to scale. The mass sits at the origin, and zero
    // inertia means that torques do not turn the body.
    md.center.SetZero();
    md.I = 0;
  }
  md.mass = rb.mass_;
  rb.body_->SetMassData(&md);
}

// ---------------------------------------------------------------- colliders

void PhysicsWorld::ClearFixtures(Collider2D& c) {
  for (b2Fixture* f : c.fixtures_) f->GetBody()->DestroyFixture(f);
  // Tested before the list is emptied: the body's centre and inertia change only if fixtures
  // really went. Contacts are not ended here; callers decide that.
  if (!c.fixtures_.empty() && c.attached_) c.attached_->massDirty_ = true;
  c.fixtures_.clear();
}

void PhysicsWorld::RemoveFromWorld(Collider2D& c) {
  bool was = c.InWorld();
  ClearFixtures(c);
  if (c.ownBody_) {
    world_.DestroyBody(c.ownBody_);
    c.ownBody_ = nullptr;
  }
  // A collider that comes back later is therefore looked up and built from scratch.
  c.shapeDirty_ = c.ownerDirty_ = true;
  if (was || !c.contactIds_.empty()) EndContactsOf(c, false);
  // A collider that is going away reports its exits now, while the partner can still see it.
  if (Dying(c)) FlushPendingFor(c);
}

namespace {

// Copies the geometry of `from` into `into`, a shape of the same type in the world.
void CopyGeometry(const b2Shape& from, b2Shape& into) {
  switch (from.GetType()) {
    case b2Shape::e_circle: static_cast<b2CircleShape&>(into) = static_cast<const b2CircleShape&>(from); break;
    case b2Shape::e_edge: static_cast<b2EdgeShape&>(into) = static_cast<const b2EdgeShape&>(from); break;
    case b2Shape::e_polygon: static_cast<b2PolygonShape&>(into) = static_cast<const b2PolygonShape&>(from); break;
    default: break;
  }
}

}  // namespace

bool PhysicsWorld::Reshape(Collider2D& c, std::vector<std::unique_ptr<b2Shape>>& shapes, b2Body* body,
                           const std::optional<Pose>& moveTo) {
  if (c.fixtures_.size() != shapes.size()) return false;
  for (size_t i = 0; i < shapes.size(); ++i) {
    const b2Fixture* f = c.fixtures_[i];
    if (f->GetBody() != body || f->GetType() != shapes[i]->GetType() || f->IsSensor() != c.trigger_) return false;
  }
  for (size_t i = 0; i < shapes.size(); ++i) CopyGeometry(*shapes[i], *c.fixtures_[i]->GetShape());
  // Moving the body (where it is, unless it moves now) refreshes its fixtures' boxes in the
  // broad phase.
  if (moveTo) body->SetTransform(moveTo->p, moveTo->angle);
  else body->SetTransform(body->GetPosition(), body->GetAngle());
  if (c.attached_) c.attached_->massDirty_ = true;
  return true;
}

void PhysicsWorld::Rebuild(Collider2D& c, const Affine2D& toBody, b2Body* body, const std::optional<Pose>& moveTo) {
  bool was = c.InWorld();
  c.builtMap_ = toBody;
  const bool reshapeOnly = !c.shapeDirty_;
  c.shapeDirty_ = false;
  std::vector<std::unique_ptr<b2Shape>> shapes;
  c.BuildShapes(toBody, shapes);
  // Only the transform changed (a ring shrinking, a platform stretched every frame) and the
  // shapes are as many and of the same kinds: the fixtures are kept and reshaped, which costs
  // far less than making them anew and keeps Box2D's contacts.
  if (reshapeOnly && !shapes.empty() && Reshape(c, shapes, body, moveTo)) return;
  ClearFixtures(c);
  if (moveTo) body->SetTransform(moveTo->p, moveTo->angle);
  if (shapes.empty()) {
    if (was) EndContactsOf(c, false);
    return;
  }
  PhysicsMaterial2D mat;
  if (c.material_) mat = *c.material_;
  else if (c.attached_ && c.attached_->material_) mat = *c.attached_->material_;
  for (auto& s : shapes) {
    b2FixtureDef def;
    def.shape = s.get();
    def.density = 1;
    def.friction = mat.friction;
    def.restitution = mat.bounciness;
    def.isSensor = c.trigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixtures_.push_back(body->CreateFixture(&def));
    ++fixturesMade_;
  }
  if (c.attached_) c.attached_->massDirty_ = true;
}

void PhysicsWorld::SyncCollider(Collider2D& c) {
  if (!c.IsActiveAndEnabled() || Dying(c)) {
    if (c.InWorld() || c.ownBody_) RemoveFromWorld(c);
    return;
  }
  uint64_t version = c.transform().Version();
  bool moved = version != c.seenVersion_;
  c.seenVersion_ = version;
  // Only our own write-back moved the body's object: nothing changed relative to the body.
  if (moved && c.attached_ && version == c.attached_->writtenVersion_ && !structureDirty_ && !c.ownerDirty_ &&
      !c.shapeDirty_ && c.InWorld())
    return;
  Rigidbody2D* owner = c.attached_;
  if (moved || structureDirty_ || c.ownerDirty_) {
    owner = FindOwnerOf(c);
    c.ownerDirty_ = false;
  }
  if (owner && !owner->body_) {
    // Its body is not simulated (inactive, disabled or misplaced): neither are its colliders.
    if (c.InWorld() || c.ownBody_) RemoveFromWorld(c);
    c.ownerDirty_ = false;
    c.attached_ = owner;
    return;
  }
  bool ownerChanged = owner != c.attached_;
  if (ownerChanged) {
    ClearFixtures(c);
    if (owner && c.ownBody_) {
      world_.DestroyBody(c.ownBody_);
      c.ownBody_ = nullptr;
    }
    c.attached_ = owner;
  }
  bool wantsBuild = c.shapeDirty_ || ownerChanged || (!c.InWorld() && structureDirty_);
  if (!moved && !wantsBuild) return;

  b2Body* body;
  Pose pose;
  // Where the collider's own body goes, set once with the shapes' new boxes.
  std::optional<Pose> moveTo;
  if (owner) {
    body = owner->body_;
    pose = {body->GetPosition(), body->GetAngle(), true};
  } else {
    pose = PoseOf(c.transform());
    if (!pose.ok) {
      if (!c.badPoseLogged_)
        LogWarning("collider on '" + c.sceneObject().Name() + "' has a non-finite position; kept where it was");
      c.badPoseLogged_ = true;
      return;
    }
    if (!c.ownBody_) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = pose.p;
      def.angle = pose.angle;
      c.ownBody_ = world_.CreateBody(&def);
    } else if (pose.p != c.ownBody_->GetPosition() || pose.angle != c.ownBody_->GetAngle()) {
      moveTo = pose;
    }
    body = c.ownBody_;
  }
  Affine2D map = RelativeTo(pose, WorldAffine2D(c.transform()));
  if (!Finite(map)) {
    if (!c.badPoseLogged_)
      LogWarning("collider on '" + c.sceneObject().Name() + "' has a non-finite transform; kept where it was");
    c.badPoseLogged_ = true;
    return;
  }
  c.badPoseLogged_ = false;
  if (wantsBuild || !SameMap(map, c.builtMap_)) Rebuild(c, map, body, moveTo);
  else if (moveTo) body->SetTransform(moveTo->p, moveTo->angle);
}

void PhysicsWorld::Sync() {
  for (Rigidbody2D* rb : bodies_) {
    bool wanted = rb->IsActiveAndEnabled() && !Dying(*rb) && !rb->duplicate_;
    if (!wanted) {
      if (rb->body_) DestroyBody(*rb);
    } else if (!rb->body_) {
      CreateBody(*rb);
    } else if (rb->transform().Version() != rb->seenVersion_) {
      Teleport(*rb);
    }
  }
  for (Collider2D* c : colliders_) SyncCollider(*c);
  for (Rigidbody2D* rb : bodies_) {
    if (!rb->body_) continue;
    // Mass comes after the colliders, which supply the shapes, and before the impulse, whose
    // effect on velocity depends on it.
    if (rb->massDirty_) ApplyMass(*rb);
    if (rb->pendingImpulse_ != Vec2{}) rb->body_->ApplyLinearImpulseToCenter(B2(rb->pendingImpulse_), true);
    if (rb->pendingForce_ != Vec2{}) rb->body_->ApplyForceToCenter(B2(rb->pendingForce_), true);
    // Dropped once handed over, even if the body type made Box2D ignore them. Bodies still without
    // a Box2D body keep theirs.
    rb->pendingImpulse_ = rb->pendingForce_ = {};
  }
  // Cleared only now, since SyncCollider reads it for each collider.
  structureDirty_ = false;
  // Pairs for fixtures created or moved just now, so that this step already sees them touch.
  const_cast<b2ContactManager&>(world_.GetContactManager()).FindNewContacts();
}

void PhysicsWorld::WriteBack() {
  struct Item {
    int depth;
    Rigidbody2D* rb;
  };
  std::vector<Item> items;
  bool nested = false;
  for (Rigidbody2D* rb : bodies_) {
    if (!rb->body_ || rb->body_->GetType() == b2_staticBody) continue;
    b2Vec2 p = rb->body_->GetPosition();
    float a = rb->body_->GetAngle();
    const bool moved = V2(p) != rb->syncedPosition_ || a != rb->syncedAngle_;
    // A dynamic child that kept still may still be carried off by its parent's write-back.
    const bool child = rb->transform().Parent() != nullptr;
    if (!moved && !(child && rb->body_->GetType() == b2_dynamicBody)) continue;
    int depth = 0;
    for (Transform* t = rb->transform().Parent(); t; t = t->Parent()) ++depth;
    nested |= depth > 0;
    items.push_back({depth, rb});
  }
  // Parents first, so that a child body's own pose is not carried off by its parent's.
  if (nested) std::stable_sort(items.begin(), items.end(), [](auto& x, auto& y) { return x.depth < y.depth; });
  for (auto& [depth, rb] : items) {
    Transform& t = rb->transform();
    b2Vec2 p = rb->body_->GetPosition();
    float a = rb->body_->GetAngle();
    const bool moved = V2(p) != rb->syncedPosition_ || a != rb->syncedAngle_;
    // Sync left every body's version seen: only a parent written back just now changes it.
    const bool carried = t.Version() != rb->seenVersion_;
    if (!moved && !carried) continue;
    if (!t.Parent()) t.SetLocalPosition({p.x, p.y, t.LocalPosition().z});
    else t.SetPosition({p.x, p.y, t.Position().z});
    if (a != rb->syncedAngle_ || carried) {
      Quat q = t.Parent() ? t.Rotation() : t.LocalRotation();
      if (!t.Parent() && std::abs(q.x) < 1e-6f && std::abs(q.y) < 1e-6f) {
        // The usual case, a plain turn about z: set it outright.
        t.SetLocalRotation({0, 0, std::sin(a / 2), std::cos(a / 2)});
      } else {
        // Mirrored or tilted objects: turn by the difference and keep the rest of the rotation.
        float turn = a - PoseOf(t).angle;
        if (turn != 0) t.SetRotation(Quat::AngleAxis(turn * kRad2Deg, {0, 0, 1}) * q);
      }
    }
    rb->syncedPosition_ = V2(p);
    rb->syncedAngle_ = a;
    rb->seenVersion_ = rb->writtenVersion_ = t.Version();
  }
}

void PhysicsWorld::FixedStep(float dt) {
  if (!(dt > 0) || !Finite(dt)) {
    LogWarning("physics: ignoring a step of " + std::to_string(dt) + " s");
    return;
  }
  Sync();
  std::vector<Rigidbody2D*> turning;
  for (Rigidbody2D* rb : bodies_) {
    if (rb->body_) rb->preStepVelocity_ = V2(rb->body_->GetLinearVelocity());
    if (!rb->moveRotation_) continue;
    // MoveRotation: the angular velocity that ends this step on the angle, the short way.
    const float target = *rb->moveRotation_;
    rb->moveRotation_.reset();
    if (!rb->body_ || rb->body_->GetType() != b2_kinematicBody) continue;
    const float turn = std::remainder(target - rb->body_->GetAngle(), 2 * kPi);
    rb->angularVelocityBeforeMove_ = rb->body_->GetAngularVelocity();
    rb->body_->SetAngularVelocity(turn / dt);
    turning.push_back(rb);
  }
  world_.Step(dt, 8, 3);
  for (Rigidbody2D* rb : turning)
    if (rb->body_) rb->body_->SetAngularVelocity(rb->angularVelocityBeforeMove_);
  WriteBack();
  CollectContacts();
  Dispatch();
}

}  // namespace engine
