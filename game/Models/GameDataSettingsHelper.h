#pragma once
// Reads and writes the player's settings, "settings.dat" in the persistent data folder. Every
// call reads or writes the whole file; nothing is cached between calls.
#include <filesystem>

#include "game/Models/GameDataSettings.h"

namespace game {

class GameDataSettingsHelper {
 public:
  static std::filesystem::path FilePath();

  // The saved settings, or all on when there is no file (nothing is written then).
  static GameDataSettings LoadFile();
  // False (after logging) when the file could not be written; the previous one is still whole.
  static bool SaveFile(const GameDataSettings& gameData);
  // Writes only when the stored flag differs.
  static bool SaveDisplayAds(bool displayAds);
};

}  // namespace game
