/*
 * Changes progress by loading the whole file, editing that copy and writing all of it back through
 * the GameData overload of SaveFile. Calls must therefore not overlap, or the later write would
 * drop the earlier change.
 */
#include "game/Models/GameDataHelper.h"

#include "engine/storage/persistent_data.h"
#include "engine/storage/saved_file.h"
#include "game/Models/GameDataFile.h"

namespace game {

std::filesystem::path GameDataHelper::FilePath() {
  return engine::PersistentDataPath() / "save.dat";
}

GameData GameDataHelper::LoadFile() {
  return detail::LoadSavedFile<GameData>(FilePath(), [](auto bytes, std::string* error) {
    return DecodeGameData(bytes, error);
  });
}

bool GameDataHelper::SaveFile(const GameData& gameData) {
  return engine::WriteSavedFile(FilePath(), EncodeGameData(gameData));
}

bool GameDataHelper::SaveFile(std::string_view finishWorld) {
  if (finishWorld.empty()) return true;
  GameData data = LoadFile();
  if (data.CompletedWorlds.Contains(finishWorld)) return true;
  data.CompletedWorlds.Add(std::string(finishWorld));
  data.LastSuccessfulWorld = std::string(finishWorld);
  return SaveFile(data);
}

bool GameDataHelper::SaveRecord(std::string_view world, std::int32_t value) {
  GameData data = LoadFile();
  // The dictionary is created with the first record; until then the file holds a null in its
  // place.
  if (!data.Records) data.Records.emplace();
  data.Records->Set(world, value);
  return SaveFile(data);
}

bool GameDataHelper::ClearFile() { return SaveFile(GameData()); }

GameData GameDataHelper::LoadAndClearLastSuccessfulWorld() {
  GameData data = LoadFile();
  if (!data.LastSuccessfulWorld || data.LastSuccessfulWorld->empty()) return data;
  auto last = std::move(data.LastSuccessfulWorld);
  // Moving out of an optional leaves it engaged, so the reset is what makes the file store a null.
  data.LastSuccessfulWorld.reset();
  SaveFile(data);
  // Put back only after the save, so the caller still sees it.
  data.LastSuccessfulWorld = std::move(last);
  return data;
}

}  // namespace game
