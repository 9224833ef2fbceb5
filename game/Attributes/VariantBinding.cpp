/*
 * Matches a controller's variant table with its declarations by name, returning the runnable
 * variants in declaration order and logging mismatches from either side.
 */
#include "game/Attributes/VariantBinding.h"

#include "engine/core/log.h"

namespace game {

std::vector<BoundVariant> BindVariants(const LevelDeclaration& declaration, const VariantTable& table) {
  auto find = [&](std::string_view name) -> const VariantEntry* {
    for (const VariantEntry& e : table)
      if (e.name == name) return &e;
    return nullptr;
  };
  std::vector<BoundVariant> bound;
  for (const VariantDeclaration& variant : declaration.variants) {
    const VariantEntry* e = find(variant.method);
    // A null member function leaves an empty run in the table, which is treated like a missing
    // entry.
    if (!e || !e->run) {
      engine::LogError(declaration.controllerName + " declares '" + variant.method + "' but has no such variant.");
      continue;
    }
    // The copied function may still refer to its controller, so the controller must outlive it.
    bound.push_back({variant.method, variant.attribute.LevelDifficulty,
                     ActionManagement(e->run, variant.attribute.TimeResult)});
  }
  for (const VariantEntry& e : table) {
    bool declared = false;
    for (const VariantDeclaration& variant : declaration.variants) declared |= variant.method == e.name;
    if (!declared) engine::LogError(declaration.controllerName + " has no declared variant '" + e.name + "'.");
  }
  return bound;
}

}  // namespace game
