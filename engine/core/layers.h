#pragma once
// Named physics layers (0..31) and named sorting layers for drawing order.
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int Count = 32;
  static constexpr int Default = 0;
  static constexpr int UI = 5;
  // Gives layer `index` a name; the project does this once at start-up.
  static void Define(int index, std::string name);
  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  static const std::string& LayerToName(int index);
  static unsigned Mask(int index) { return index >= 0 && index < Count ? 1u << index : 0u; }
  static constexpr unsigned All = 0xffffffffu;
};

class SortingLayers {
 public:
  // Layers draw in the order of their value; "Default" is 0.
  static void Define(std::string name, int order);
  static int Order(std::string_view name);
};

}  // namespace engine
