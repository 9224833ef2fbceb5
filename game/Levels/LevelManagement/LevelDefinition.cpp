/*
 * Keeps a fixed table of mini-game names and returns a fresh, reversed copy of it on each call.
 */
#include "game/Levels/LevelManagement/LevelDefinition.h"

#include <algorithm>

namespace game {

std::vector<LevelDefinition::World> LevelDefinition::GetWorld() {
  // Add new names in ascending order: the list is reversed, not sorted, which is what puts Level53
  // first and Level01 last.
  static const char* const kAscending[] = {
      "Level01", "Level02", "Level03", "Level05", "Level07", "Level08", "Level12", "Level15", "Level16", "Level18",
      "Level19", "Level20", "Level21", "Level23", "Level27", "Level28", "Level29", "Level30", "Level31", "Level32",
      "Level33", "Level35", "Level36", "Level37", "Level38", "Level39", "Level40", "Level41", "Level42", "Level43",
      "Level44", "Level45", "Level46", "Level47", "Level48", "Level49", "Level50", "Level51", "Level52", "Level53",
  };
  std::vector<World> out;
  for (const char* name : kAscending) out.push_back({name, {}});
  std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace game
