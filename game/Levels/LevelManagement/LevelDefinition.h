#pragma once
// The story's mini-games as the level list shows them, newest first.
#include <string>
#include <vector>

namespace game {

class LevelDefinition {
 public:
  struct World {
    std::string LevelName;
    std::string Description;  // never set
  };
  static std::vector<World> GetWorld();
};

}  // namespace game
