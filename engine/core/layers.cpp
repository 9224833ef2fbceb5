/*
 * Keeps two process-wide name tables: a fixed array from layer index to name, and a map from
 * sorting layer name to drawing order. Both are built on first use, so they can be used during
 * static initialisation.
 */
#include "engine/core/layers.h"

#include <array>
#include <map>

#include "engine/core/log.h"

namespace engine {
namespace {
// Indices not set here, such as 3, stay empty and count as unnamed.
std::array<std::string, Layers::Count>& Names() {
  static std::array<std::string, Layers::Count> names = [] {
    std::array<std::string, Layers::Count> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
std::map<std::string, int, std::less<>>& Sorting() {
  static std::map<std::string, int, std::less<>> layers{{"Default", 0}};
  return layers;
}
}  // namespace

void Layers::Define(int index, std::string name) {
  if (index < 0 || index >= Count) {
    LogError("layer index out of range: " + std::to_string(index));
    return;
  }
  Names()[static_cast<size_t>(index)] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) {
  auto& n = Names();
  // The lowest index wins if two layers share a name. Unnamed slots never match.
  for (int i = 0; i < Count; ++i)
    if (!n[static_cast<size_t>(i)].empty() && n[static_cast<size_t>(i)] == name) return i;
  return -1;
}

const std::string& Layers::LayerToName(int index) {
  static const std::string empty;
  if (index < 0 || index >= Count) return empty;
  return Names()[static_cast<size_t>(index)];
}

void SortingLayers::Define(std::string name, int order) { Sorting()[std::move(name)] = order; }

// An unknown name gives 0, so it sorts like "Default".
int SortingLayers::Order(std::string_view name) {
  auto it = Sorting().find(name);
  return it == Sorting().end() ? 0 : it->second;
}

}  // namespace engine
