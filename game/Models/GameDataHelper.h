#pragma once
// Reads and writes the player's progress, "save.dat" in the persistent data folder. Every call
// reads or writes the whole file; nothing is cached between calls.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "game/Models/GameData.h"

namespace game {

class GameDataHelper {
 public:
  static std::filesystem::path FilePath();

  // The saved progress, or an empty one when there is no file (nothing is written then).
  static GameData LoadFile();
  // Saves return false (after logging) when the file could not be written; the previous file
  // is then still whole.
  static bool SaveFile(const GameData& gameData);
  // Adds a completed world and makes it the last successful one; does nothing for an empty
  // key or a world already completed.
  static bool SaveFile(std::string_view finishWorld);
  static bool SaveRecord(std::string_view world, std::int32_t value);
  static bool ClearFile();
  // The progress with its last successful world, which the file then no longer holds.
  static GameData LoadAndClearLastSuccessfulWorld();
};

}  // namespace game
