/*
 * Keeps a body's settings and motion, and passes them to Box2D while a simulated body exists. With
 * body_ set, velocity and pose are read from Box2D; without it, from the fields and the transform,
 * and PhysicsWorld::CreateBody starts the next body from those fields. Work that must wait is left
 * in massDirty_, the pending force and impulse, and moveRotation_, which the world uses up in Sync
 * or FixedStep.
 */
#include "engine/physics/rigidbody2d.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics_util.h"
#include "engine/physics/physics_world.h"

namespace engine {

using namespace physics_detail;

namespace {
b2BodyType ToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: break;
  }
  return b2_staticBody;
}

std::string Text(float v) { return std::to_string(v); }
std::string Text(Vec2 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }

template <class T>
void Refuse(const Rigidbody2D& rb, const char* what, T value) {
  LogWarning("Rigidbody2D on '" + rb.sceneObject().Name() + "': refusing " + what + " " + Text(value));
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
  // OnDetach and the world's own destructor both null world_, so a body already removed, or one
  // outliving its world, skips this.
  if (world_) world_->Remove(*this);
}

void Rigidbody2D::OnAttach() {
  if (Engine* e = Engine::Current()) {
    world_ = &e->EnsureSubsystem<PhysicsWorld>();
    world_->Add(*this);
  }
}

void Rigidbody2D::OnEffectiveChanged(bool) {
  // Only marks things dirty: the next Sync creates or destroys the body according to
  // IsActiveAndEnabled.
  if (world_) world_->BodyChanged(*this);
}

void Rigidbody2D::OnDetach() {
  if (world_) world_->Remove(*this);
  world_ = nullptr;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == type_) return;
  type_ = type;
  if (type == RigidbodyType2D::Static) {
    velocity_ = {};
    angularVelocity_ = 0;
  }
  if (body_) {
    body_->SetType(ToB2(type));
    // SetType recomputes the mass from the fixtures, so mass_ has to be applied again.
    massDirty_ = true;
  }
  if (world_) world_->BodyTypeChanged(*this);
}

Vec2 Rigidbody2D::Velocity() const { return body_ ? V2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  if (!Finite(velocity)) {
    Refuse(*this, "velocity", velocity);
    return;
  }
  if (type_ == RigidbodyType2D::Static) return;  // Box2D would keep it and feed it to contacts
  // Just one copy is current: DestroyBody saves the body's velocity back into velocity_.
  if (body_) body_->SetLinearVelocity(B2(velocity));
  else velocity_ = velocity;
}

float Rigidbody2D::AngularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!Finite(degreesPerSecond)) {
    Refuse(*this, "angular velocity", degreesPerSecond);
    return;
  }
  // Box2D would still turn a fixed-rotation body that is given a spin.
  if (type_ == RigidbodyType2D::Static) return;
  if (freezeRotation_) degreesPerSecond = 0;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
  else angularVelocity_ = degreesPerSecond;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!Finite(degrees)) {
    Refuse(*this, "rotation", degrees);
    return;
  }
  if (body_ && type_ == RigidbodyType2D::Kinematic) {
    // FixedStep turns this target into a spin for one step, the short way round: from 350 to 10
    // degrees it turns by 20, not -340. A later call before that step replaces the target.
    moveRotation_ = degrees * kDeg2Rad;
    return;
  }
  moveRotation_.reset();
  // The changed transform version makes the next Sync teleport an existing body to this angle.
  transform().SetRotation(Quat::AngleAxis(degrees, {0, 0, 1}));
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!Finite(force)) {
    Refuse(*this, "force", force);
    return;
  }
  if (body_) {
    // An impulse changes velocity at once by impulse / mass, so a new mass must be in place first:
    // 6 on a mass of 2 adds 3, but would add 6 with an outdated mass of 1.
    if (massDirty_) world_->RefreshMass(*this);
    if (mode == ForceMode2D::Force) body_->ApplyForceToCenter(B2(force), true);
    else body_->ApplyLinearImpulseToCenter(B2(force), true);
    return;
  }
  // No body yet: applied once the next sync has built it.
  if (mode == ForceMode2D::Force) pendingForce_ += force;
  else pendingImpulse_ += force;
}

void Rigidbody2D::SetGravityScale(float scale) {
  if (!Finite(scale)) {
    Refuse(*this, "gravity scale", scale);
    return;
  }
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetLinearDrag(float drag) {
  if (!Finite(drag) || drag < 0) {
    Refuse(*this, "linear drag", drag);
    return;
  }
  linearDrag_ = drag;
  if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  if (!Finite(drag) || drag < 0) {
    Refuse(*this, "angular drag", drag);
    return;
  }
  angularDrag_ = drag;
  if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  if (freeze == freezeRotation_) return;
  freezeRotation_ = freeze;
  // Covers the case without a body; SetFixedRotation stops a live body's spin itself.
  if (freeze) angularVelocity_ = 0;
  if (body_) {
    body_->SetFixedRotation(freeze);  // resets Box2D's mass data
    massDirty_ = true;
  }
}

void Rigidbody2D::SetMass(float mass) {
  if (!Finite(mass) || mass <= 0) {
    Refuse(*this, "mass", mass);
    return;
  }
  mass_ = mass;
  massDirty_ = true;
}

void Rigidbody2D::SetSharedMaterial(std::optional<PhysicsMaterial2D> material) {
  material_ = material;
  // Marks the attached colliders for rebuilding, since friction and bounciness are set when
  // fixtures are made.
  if (world_) world_->BodyChanged(*this);
}

Vec2 Rigidbody2D::Position() const {
  if (body_) return V2(body_->GetPosition());
  return transform().Position().xy();
}

float Rigidbody2D::Rotation() const {
  if (body_) return body_->GetAngle() * kRad2Deg;
  return PoseOf(transform()).angle * kRad2Deg;
}

std::unique_ptr<Component> Rigidbody2D::Clone() const {
  // Copies settings only: velocity, pending forces and the Box2D body stay behind, and the copy
  // joins a world through its own OnAttach.
  auto c = std::make_unique<Rigidbody2D>();
  c->type_ = type_;
  c->mass_ = mass_;
  c->gravityScale_ = gravityScale_;
  c->linearDrag_ = linearDrag_;
  c->angularDrag_ = angularDrag_;
  c->freezeRotation_ = freezeRotation_;
  c->material_ = material_;
  return c;
}

}  // namespace engine
