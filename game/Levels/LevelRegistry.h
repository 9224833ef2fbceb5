#pragma once
// The mini-games' declared metadata by level name ("Level21", which is also the scene name).
// Names are compared exactly, case included. Read-only, built on first use.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/Attributes/LevelDeclarations.h"

namespace game {

// The controller of a level by the one naming rule: "Level21" ->
// "Assets.Scripts.Levels.Level21.Level21Controller".
std::string ControllerNameForLevel(std::string_view levelName);

// Null when no controller has that name.
const LevelDeclaration* FindLevelDeclaration(std::string_view levelName);
const LevelDeclaration* FindControllerDeclaration(std::string_view controllerName);

// The Level record declared for the level's controller; null when there is none.
const Level* GetLevelInformation(std::string_view levelName);
// Its internal title ("Goalkeeper" for "Level04").
std::optional<std::string> GetLevelName(std::string_view levelName);
// The declared variants in declaration order; empty for an unknown level.
std::span<const VariantDeclaration> GetLevelVariants(std::string_view levelName);

}  // namespace game
