#pragma once
// The registry of the mini-games that exist. Each mini-game has one entry here and one
// function, RegisterLevelNN in Levels/LevelNN/LevelNNScene.h, that registers its scene under
// its level name and the templates it alone uses. Tools and tests walk this list, so a
// mini-game is covered by the contract suite, the soak tool and the benchmark once it is here.
#include <span>
#include <string_view>

#include "engine/core/engine.h"

namespace game {

struct MiniGameEntry {
  std::string_view scene;                  // "Level16": the scene, the level name, the art folder
  void (*registerScene)(engine::Engine&);  // the scene and its own templates
};

// In level order.
std::span<const MiniGameEntry> MiniGames();
// Null when that mini-game is not built.
const MiniGameEntry* FindMiniGame(std::string_view scene);

// Registers every mini-game of the list.
void RegisterLevelScenes(engine::Engine& engine);

}  // namespace game
