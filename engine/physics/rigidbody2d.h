#pragma once
// A simulated 2D body. Colliders on its object and on child objects without a body of their own
// belong to it. Dynamic bodies are moved by the simulation and write their pose back to the
// transform after each step; setting the transform by code teleports any body.
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;

namespace engine {

class PhysicsWorld;
class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0;
};

class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  ~Rigidbody2D() override;

  RigidbodyType2D BodyType() const { return type_; }
  void SetBodyType(RigidbodyType2D type);

  // World units per second.
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  // Degrees per second, counter-clockwise; always 0 while rotation is frozen.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // Kinematic bodies: turns to `degrees` (counter-clockwise, about world z) during the next
  // fixed step, the short way, with the angular velocity that takes it there, so that dynamic
  // bodies lying on it are carried along by their contacts instead of being pushed out as by a
  // teleport; then it turns on at its own angular velocity again. Box2D turns a body at most a
  // quarter turn a step. Other body types, and a body not simulated yet, turn at once, as if
  // the transform's rotation were set. The last call before a step counts.
  void MoveRotation(float degrees);
  // At the centre of mass. A force acts during the next step only; an impulse changes the
  // velocity at once. Ignored by kinematic and static bodies.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  float LinearDrag() const { return linearDrag_; }
  void SetLinearDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool FreezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  // Kilograms; the colliders' shapes only place the centre of mass and the inertia.
  float Mass() const { return mass_; }
  void SetMass(float mass);

  // Used by the colliders of this body that have no material of their own.
  const std::optional<PhysicsMaterial2D>& SharedMaterial() const { return material_; }
  void SetSharedMaterial(std::optional<PhysicsMaterial2D> material);

  // In the simulation: active, enabled, and the first body of its object.
  bool Simulated() const { return body_ != nullptr; }
  // Simulated pose (the transform's when not simulated). Degrees.
  Vec2 Position() const;
  float Rotation() const;

  std::unique_ptr<Component> Clone() const override;
  void HashState(StateHash& hash) const override;

 protected:
  void OnAttach() override;
  void OnEffectiveChanged(bool nowActive) override;
  void OnDetach() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  float mass_ = 1;
  float gravityScale_ = 1;
  float linearDrag_ = 0;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  std::optional<PhysicsMaterial2D> material_;
  // Kept while there is no body, applied when it is created.
  Vec2 velocity_;
  float angularVelocity_ = 0;
  Vec2 pendingForce_;
  Vec2 pendingImpulse_;
  std::optional<float> moveRotation_;  // radians, until the next step
  float angularVelocityBeforeMove_ = 0;  // radians a second, given back after the step
  // Mirror bookkeeping.
  uint64_t seenVersion_ = 0;
  uint64_t writtenVersion_ = 0;
  Vec2 preStepVelocity_;  // the velocity contacts report: the one they were met with  // transform version right after the last write-back
  Vec2 syncedPosition_;
  float syncedAngle_ = 0;  // radians
  bool massDirty_ = true;
  bool duplicate_ = false;
  bool badPoseLogged_ = false;
};

}  // namespace engine
