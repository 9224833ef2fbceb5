#pragma once
// Base of everything that lives in a scene (scene objects and their components), and Ref<T>,
// the weak reference the game keeps to them: a Ref turns null once its target is destroyed, so
// a tween, routine or field that outlives its target never touches freed memory.
#include <cstdint>
#include <memory>

namespace engine {

struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // False once the engine has destroyed the object (at the frame's safe point).
  bool Alive() const { return life_->alive; }
  // True from the moment Destroy was asked until the object is gone.
  bool DestroyRequested() const { return destroyRequested_; }
  uint64_t InstanceId() const { return id_; }
  const std::shared_ptr<LifeToken>& Life() const { return life_; }

 protected:
  friend class Engine;
  friend class SceneObject;
  void MarkDestroyRequested() { destroyRequested_ = true; }
  void MarkDead() { life_->alive = false; }

 private:
  std::shared_ptr<LifeToken> life_;
  uint64_t id_;
  bool destroyRequested_ = false;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target), life_(target ? target->Life() : nullptr) {}
  template <class U>
  Ref(const Ref<U>& other) : ptr_(other.Get()), life_(other.Get() ? other.Get()->Life() : nullptr) {}

  T* Get() const { return (ptr_ && life_ && life_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() { ptr_ = nullptr; life_.reset(); }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
