/*
 * Keeps the save folder in one function-local static, filled on first request unless
 * SetPersistentDataPath has already set it.
 */
#include "engine/storage/persistent_data.h"

#include <SDL.h>

#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {
std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}
}  // namespace

std::filesystem::path PersistentDataPath() {
  auto& folder = Folder();
  if (folder.empty()) {
    if (char* pref = SDL_GetPrefPath("MiniWorlds", "MiniWorlds")) {
      folder = pref;
      SDL_free(pref);
    } else {
      folder = std::filesystem::temp_directory_path() / "miniworlds";
      LogWarning("no pref path from SDL (" + std::string(SDL_GetError()) + "), saving under " +
                 folder.string());
    }
  }
  // Runs on each call, so a folder deleted meanwhile is made again. The error code overload
  // doesn't throw, and the path is returned even when creation fails.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return folder;
}

void SetPersistentDataPath(const std::filesystem::path& folder) { Folder() = folder; }

}  // namespace engine
