#include "game/Levels/LevelManagement2.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace game {

std::string LevelManagement2::GetNextLevel() {
  if (ShuffleBagWorld) {
    ++Index;
    if (ShuffleBagWorld->Count() == 0) {
      engine::LogError("world '" + WorldName + "' has no mini-game to draw; back to the hub");
      return "Story";
    }
    return ShuffleBagWorld->Next();
  }
  if (Index < 0 || Index >= static_cast<int>(World.size())) {
    // The transition scene never asks past the end; if it ever did, the hub is the safe place.
    engine::LogError("world '" + WorldName + "' has no mini-game at position " + std::to_string(Index));
    ++Index;
    return "Story";
  }
  return World[static_cast<size_t>(Index++)];
}

void LevelManagement2::Start() { engine::DontDestroyOnLoad(&sceneObject()); }

}  // namespace game
