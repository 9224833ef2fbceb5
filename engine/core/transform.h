#pragma once
// Position, rotation and scale of a scene object, local to its parent. World values are
// computed on demand and cached until something up the chain changes.
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& sceneObject() const { return owner_; }

  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Vec3 Position() const;
  void SetPosition(Vec3 p);

  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q);
  Quat Rotation() const;
  void SetRotation(Quat q);
  Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
  Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }

  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);
  // World scale as far as it can be expressed per axis (ignores skew from rotated parents).
  Vec3 LossyScale() const;

  void Translate(Vec3 delta) { SetPosition(Position() + delta); }
  void Rotate(Vec3 eulerDegrees) { SetLocalRotation(localRotation_ * Quat::Euler(eulerDegrees)); }

  Transform* Parent() const { return parent_; }
  // worldPositionStays keeps the world position, rotation and scale across the re-parent.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return children_; }
  // Child by name; "a/b" walks down the hierarchy.
  Transform* Find(std::string_view path) const;
  Transform* Root();
  int SiblingIndex() const;
  void SetAsFirstSibling();
  void SetAsLastSibling();

  const Affine& LocalToWorld() const;
  Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vec3 TransformPoint(Vec3 p) const { return LocalToWorld().Apply(p); }
  Vec3 InverseTransformPoint(Vec3 p) const { return WorldToLocal().Apply(p); }
  Vec3 Right() const { return Rotation().Rotate({1, 0, 0}); }
  Vec3 Up() const { return Rotation().Rotate({0, 1, 0}); }

  // Bumped whenever this transform or an ancestor changes; systems that mirror transforms
  // (physics bodies) compare it with the value they last saw.
  uint64_t Version() const { return version_; }

 private:
  friend class SceneObject;
  friend class Engine;
  void MarkDirty();
  void DetachFromParent();

  SceneObject& owner_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Affine world_;
  mutable Quat worldRotation_;
  mutable bool dirty_ = true;
  uint64_t version_ = 1;
};

}  // namespace engine
