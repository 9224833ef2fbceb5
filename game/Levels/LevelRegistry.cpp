/*
 * Looks up mini-game metadata by first turning the level name into a controller name, then
 * searching one map of pointers to the declarations. The level queries all pass through
 * FindLevelDeclaration and from there through FindControllerDeclaration, so the naming rule is
 * applied in one place. An unknown name comes back as null, nullopt or an empty span.
 */
#include "game/Levels/LevelRegistry.h"

#include <map>

namespace game {
namespace {

// Keyed by controller name, as the controllers are found by the naming rule.
const std::map<std::string, const LevelDeclaration*, std::less<>>& ByController() {
  static const auto registry = [] {
    std::map<std::string, const LevelDeclaration*, std::less<>> map;
    // emplace keeps the entry it has, so if two declarations shared a controller name the first
    // would win.
    for (const LevelDeclaration& declaration : LevelDeclarations())
      map.emplace(declaration.controllerName, &declaration);
    return map;
  }();
  return registry;
}

}  // namespace

std::string ControllerNameForLevel(std::string_view levelName) {
  std::string name = "Assets.Scripts.Levels.";
  name.append(levelName).append(".").append(levelName).append("Controller");
  return name;
}

const LevelDeclaration* FindControllerDeclaration(std::string_view controllerName) {
  const auto& registry = ByController();
  // std::less<> lets the string_view be compared directly, without building a std::string.
  auto it = registry.find(controllerName);
  return it == registry.end() ? nullptr : it->second;
}

const LevelDeclaration* FindLevelDeclaration(std::string_view levelName) {
  return FindControllerDeclaration(ControllerNameForLevel(levelName));
}

const Level* GetLevelInformation(std::string_view levelName) {
  const LevelDeclaration* declaration = FindLevelDeclaration(levelName);
  return declaration ? &declaration->level : nullptr;
}

std::optional<std::string> GetLevelName(std::string_view levelName) {
  const Level* level = GetLevelInformation(levelName);
  if (!level) return std::nullopt;
  return level->LevelName;
}

std::span<const VariantDeclaration> GetLevelVariants(std::string_view levelName) {
  const LevelDeclaration* declaration = FindLevelDeclaration(levelName);
  if (!declaration) return {};
  return declaration->variants;
}

}  // namespace game
