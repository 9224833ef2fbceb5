#pragma once
// The declared metadata of every mini-game controller: its Level record and its variants, in
// the order the controller declares them. Controllers bind the variant names to their member
// functions (see VariantBinding.h); the registry (game/Levels/LevelRegistry.h) looks them up.
#include <string>
#include <vector>

#include "game/Attributes/DifficultyAttribute.h"
#include "game/Attributes/Level.h"

namespace game {

struct VariantDeclaration {
  std::string method;  // the controller's member function: "Easy", "TriplePlatforms"...
  DifficultyAttribute attribute;
};

struct LevelDeclaration {
  std::string sceneName;       // "Level21", also the level name
  std::string controllerName;  // "Assets.Scripts.Levels.Level21.Level21Controller"
  Level level;
  std::vector<VariantDeclaration> variants;
};

// One entry per mini-game controller, by scene number (there is no Level34).
const std::vector<LevelDeclaration>& LevelDeclarations();

}  // namespace game
