/*
 * Finds the asset folder on first use and joins relative paths onto it. The result is kept in one
 * static path, which SetAssetRoot can replace; setting an empty path makes the next lookup search
 * again.
 */
#include "engine/render/assets.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {
namespace {
std::filesystem::path& Root() {
  static std::filesystem::path root;
  return root;
}
}  // namespace

std::filesystem::path AssetRoot() {
  auto& root = Root();
  if (root.empty()) {
    std::filesystem::path base;
    if (char* b = SDL_GetBasePath()) {
      base = b;
      SDL_free(b);
    }
    // bin/ and assets/ are siblings in the build tree.
    for (auto candidate : {base / ".." / "assets", base / "assets", std::filesystem::path("build/assets")}) {
      // The error_code overload turns a failed check into "not a directory" instead of an
      // exception.
      std::error_code ec;
      if (std::filesystem::is_directory(candidate, ec)) {
        root = std::filesystem::weakly_canonical(candidate, ec);
        break;
      }
    }
    // The fallback is stored too, so the search and the error message are not repeated on later
    // calls.
    if (root.empty()) {
      root = base / ".." / "assets";
      LogError("asset folder not found next to the executable; expected " + root.string());
    }
  }
  return root;
}

void SetAssetRoot(const std::filesystem::path& root) { Root() = root; }

std::filesystem::path AssetPath(std::string_view relative) { return AssetRoot() / std::filesystem::path(relative); }

}  // namespace engine
