/*
 * Keeps local position, rotation and scale as the source of truth and derives the world matrix and
 * rotation on demand. Setters mark the whole subtree dirty; the next world read recomputes this
 * transform, first asking its parent, so a chain is brought up to date from the top down. World
 * setters convert into the parent's space and then go through the local ones. Parent and child
 * links are always changed together.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace engine {
namespace {
uint64_t g_version = 1;
}

void Transform::MarkDirty() {
  dirty_ = true;
  // The counter is shared by all transforms, so every change gets a new, higher number.
  // Descendants get one too because their world placement moved.
  version_ = ++g_version;
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(Quat q) {
  // Inverse() and Rotate() rely on unit length, so it is restored here.
  localRotation_ = q.Normalized();
  MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  MarkDirty();
}

const Affine& Transform::LocalToWorld() const {
  if (dirty_) {
    Affine local = Affine::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
      // This call also refreshes the parent's rotation, which the next line reads.
      world_ = parent_->LocalToWorld() * local;
      worldRotation_ = (parent_->Rotation() * localRotation_).Normalized();
    } else {
      world_ = local;
      worldRotation_ = localRotation_;
    }
    dirty_ = false;
  }
  return world_;
}

Vec3 Transform::Position() const { return LocalToWorld().t; }

void Transform::SetPosition(Vec3 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quat Transform::Rotation() const {
  LocalToWorld();
  return worldRotation_;
}

void Transform::SetRotation(Quat q) {
  // World is parent * local, so local is the parent's inverse times world.
  SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * q : q);
}

// Multiplies scales axis by axis and ignores rotation, so under a rotated, unevenly scaled parent
// it only approximates the real stretch.
Vec3 Transform::LossyScale() const {
  if (!parent_) return localScale_;
  return Vec3::Scale(parent_->LossyScale(), localScale_);
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Refuse cycles: a transform cannot become a child of its own descendant.
  for (Transform* p = parent; p; p = p->parent_)
    if (p == this) return;
  // Read the world values before detaching: afterwards they would be computed against the wrong
  // parent.
  Vec3 pos = Position();
  Quat rot = Rotation();
  Vec3 scale = LossyScale();
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    if (parent_) {
      Vec3 ps = parent_->LossyScale();
      // A world scale of 2 under a parent scale of 4 becomes 0.5; a parent scale of 0 gives 0
      // instead of infinity.
      auto div = [](float a, float b) { return std::abs(b) > 1e-9f ? a / b : 0.0f; };
      localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
      localRotation_ = (parent_->Rotation().Inverse() * rot).Normalized();
      localPosition_ = parent_->InverseTransformPoint(pos);
    } else {
      localScale_ = scale;
      localRotation_ = rot;
      localPosition_ = pos;
    }
  }
  // Needed even when the local values were kept, because the new parent changes the world result.
  MarkDirty();
  // Last, so that hooks see the finished links and fresh transforms.
  owner_.OnHierarchyChanged();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// Walks one name per level, starting at the direct children: "Panel/Title" finds Panel, then Title
// beneath it. The first child with a matching name is taken, with no return to later siblings of
// the same name if the rest of the path fails. Inactive objects are found too.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : current->children_) {
      if (c->owner_.Name() == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  // An empty path never leaves this transform and gives null.
  return const_cast<Transform*>(current == this ? nullptr : current);
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

int Transform::SiblingIndex() const {
  if (!parent_) return 0;
  // A root has no sibling list, hence the 0 above.
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetAsFirstSibling() {
  if (!parent_) return;
  auto& s = parent_->children_;
  // Only the order in the list changes; world placement does not depend on it, so nothing is
  // marked dirty.
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  s.insert(s.begin(), this);
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  s.push_back(this);
}

}  // namespace engine
