#pragma once
// 2D collider shapes. A collider belongs to the nearest Rigidbody2D up its parent chain (its own
// object included); without one it is static and follows its transform when code or a tween
// moves it. Shapes scale with the transform's lossy scale. A shape without area (a scale of 0
// at the start of an appear effect) stays out of the simulation until it has one.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/rigidbody2d.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class Behaviour;
class PhysicsWorld;
class SceneObject;

// 2D affine map: p' = (a x + c y + tx, b x + d y + ty).
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
};

class Collider2D : public Component {
 public:
  void HashState(StateHash& hash) const override;
  ~Collider2D() override;

  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  // Own material; without one the body's is used, then friction 0.4 and no bounce.
  const std::optional<PhysicsMaterial2D>& SharedMaterial() const { return material_; }
  void SetSharedMaterial(std::optional<PhysicsMaterial2D> material);

  // The body this collider belongs to (nearest up the parent chain), or null.
  Rigidbody2D* AttachedRigidbody() const;
  // Its shape takes part in contacts and queries (enabled, active, with area, body simulated).
  bool InWorld() const { return !fixtures_.empty(); }
  // World-space box around the simulated shape; zero-sized at the transform when out of the world.
  Bounds GetBounds() const;
  bool OverlapPoint(Vec2 worldPoint) const;

 protected:
  Collider2D() = default;
  void CopyTo(Collider2D& copy) const;
  // Asks for the shapes to be rebuilt before the next step or query.
  void ShapeChanged();
  // The shapes of this collider in body space, given the map from the collider's local space.
  // Nothing is appended when the mapped shape has no area.
  virtual void BuildShapes(const Affine2D& toBody, std::vector<std::unique_ptr<b2Shape>>& out) const = 0;

  void OnAttach() override;
  void OnEffectiveChanged(bool nowActive) override;
  void OnParentChanged() override;
  void OnDetach() override;
  void OnLayerChanged() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  bool trigger_ = false;
  Vec2 offset_;
  std::optional<PhysicsMaterial2D> material_;
  // Simulation state, kept by PhysicsWorld.
  Rigidbody2D* attached_ = nullptr;  // body whose b2Body holds the fixtures (null: own static body)
  b2Body* ownBody_ = nullptr;        // static body of a collider without a Rigidbody2D
  std::vector<b2Fixture*> fixtures_;
  Affine2D builtMap_;
  uint64_t seenVersion_ = 0;
  bool shapeDirty_ = true;
  bool ownerDirty_ = true;
  bool badPoseLogged_ = false;
  std::vector<uint32_t> contactIds_;  // touching pairs this collider is part of
  // Behaviours that hear this collider's reports, cached until either object's components change.
  struct RecipientsKey {
    size_t count = ~size_t{0};
    uint64_t last = 0;
    const SceneObject* bodyObject = nullptr;
    size_t bodyCount = 0;
    uint64_t bodyLast = 0;
    bool operator==(const RecipientsKey&) const = default;
  };
  RecipientsKey recipientsKey_;
  std::vector<Behaviour*> recipients_;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 Size() const { return size_; }
  // Negative or non-finite sizes are refused (logged); 0 keeps the shape out of the world.
  void SetSize(Vec2 size);
  std::unique_ptr<Component> Clone() const override;

 protected:
  void BuildShapes(const Affine2D& toBody, std::vector<std::unique_ptr<b2Shape>>& out) const override;

 private:
  Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
 public:
  // Scaled by the larger of the lossy x and y scales.
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  std::unique_ptr<Component> Clone() const override;

 protected:
  void BuildShapes(const Affine2D& toBody, std::vector<std::unique_ptr<b2Shape>>& out) const override;

 private:
  float radius_ = 0.5f;
};

// An open chain of two-sided segments; it has no inside, so point queries never find it.
class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  std::unique_ptr<Component> Clone() const override;

 protected:
  void BuildShapes(const Affine2D& toBody, std::vector<std::unique_ptr<b2Shape>>& out) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

// A simple polygon, convex or not (split into triangles when needed), in either winding.
class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  std::unique_ptr<Component> Clone() const override;

 protected:
  void BuildShapes(const Affine2D& toBody, std::vector<std::unique_ptr<b2Shape>>& out) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  mutable bool crossLogged_ = false;
};

}  // namespace engine
