#pragma once

namespace game {

// How a mini-game is played; a set of flags (Gyroscope | Touch is 5). The loader picks the
// control hint from it.
enum class ControllerType : int { NotDefined = 0, Gyroscope = 1, Accelerometer = 2, Touch = 4 };

constexpr ControllerType operator|(ControllerType a, ControllerType b) {
  return static_cast<ControllerType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr ControllerType operator&(ControllerType a, ControllerType b) {
  return static_cast<ControllerType>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr ControllerType& operator|=(ControllerType& a, ControllerType b) { return a = a | b; }

// True when every flag of `flags` is set in `value` (so always true for NotDefined).
constexpr bool HasFlag(ControllerType value, ControllerType flags) { return (value & flags) == flags; }

}  // namespace game
