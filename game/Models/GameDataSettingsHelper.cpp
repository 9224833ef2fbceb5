/*
 * Loads and stores the settings as a whole file, leaving the format to the GameDataSettings codec
 * and file access to the engine's storage functions.
 */
#include "game/Models/GameDataSettingsHelper.h"

#include "engine/storage/persistent_data.h"
#include "engine/storage/saved_file.h"
#include "game/Models/GameDataFile.h"

namespace game {

std::filesystem::path GameDataSettingsHelper::FilePath() {
  return engine::PersistentDataPath() / "settings.dat";
}

GameDataSettings GameDataSettingsHelper::LoadFile() {
  return detail::LoadSavedFile<GameDataSettings>(FilePath(), [](auto bytes, std::string* error) {
    return DecodeGameDataSettings(bytes, error);
  });
}

bool GameDataSettingsHelper::SaveFile(const GameDataSettings& gameData) {
  return engine::WriteSavedFile(FilePath(), EncodeGameDataSettings(gameData));
}

bool GameDataSettingsHelper::SaveDisplayAds(bool displayAds) {
  // Loading first keeps the other three flags as stored. With DisplayAds already true,
  // SaveDisplayAds(true) reports success without touching the disk.
  GameDataSettings settings = LoadFile();
  if (settings.DisplayAds == displayAds) return true;
  settings.DisplayAds = displayAds;
  return SaveFile(settings);
}

}  // namespace game
