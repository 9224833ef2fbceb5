#pragma once
// A scene object or component that a test keeps across frames, held weakly. If a broken rule
// ends its scene early (a time-out, a wrong scene load), the next use fails the test with a
// message instead of touching freed memory and crashing the whole test binary.
#include <stdexcept>
#include <string>

#include "engine/core/object.h"

namespace testsupport {

template <class T>
class Held {
 public:
  Held() = default;
  Held(T* target) : ref_(target) {}  // NOLINT: stands in for the raw pointer it replaces

  // Null once the target is gone; never throws.
  T* Get() const { return ref_.Get(); }
  bool Alive() const { return static_cast<bool>(ref_); }

  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  operator T*() const { return Checked(); }  // NOLINT: passes on to helpers taking T*

 private:
  T* Checked() const {
    if (!ref_) throw std::runtime_error("held object is gone: its scene ended before the test was done with it");
    return ref_.Get();
  }
  engine::Ref<T> ref_;
};

}  // namespace testsupport
