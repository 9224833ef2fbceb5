/*
 * Shares sprites by name: a lookup that misses builds the sprite from the picture cache and stores
 * it, so later callers get the same object. Pivots live in a second map, read only when a sprite
 * is built, which is why setting one evicts the cached entry. A cached entry stays until it is
 * released as unused, evicted or cleared.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/log.h"
#include "engine/render/assets.h"
#include "engine/render/scene_art.h"

namespace engine {
namespace {
std::map<std::string, SpritePtr, std::less<>>& Cache() {
  static std::map<std::string, SpritePtr, std::less<>> cache;
  return cache;
}
std::map<std::string, Vec2, std::less<>>& Pivots() {
  static std::map<std::string, Vec2, std::less<>> pivots;
  return pivots;
}
}  // namespace

// The image must not be null. Its name and size are read before the move empties the pointer, and
// the region is the whole picture. A scale of zero or less falls back to kPixelsPerUnit, because
// Sprite::Size divides by it.
SpritePtr Sprites::Make(std::shared_ptr<Image> image, Vec2 pivot, float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  s->name = image->Name();
  s->w = image->Width();
  s->h = image->Height();
  s->image = std::move(image);
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : kPixelsPerUnit;
  return s;
}

SpritePtr Sprites::Get(std::string_view name) {
  ReleaseSceneArtOnUnload();
  auto& cache = Cache();
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  Vec2 pivot{0.5f, 0.5f};
  if (auto p = Pivots().find(name); p != Pivots().end()) pivot = p->second;
  auto sprite = Make(Images::Get(name), pivot);
  cache.emplace(std::string(name), sprite);
  return sprite;
}

// Only the folder's own entries are looked at, not its subfolders. A folder that cannot be opened
// gives an empty list and a log line, not an exception.
std::vector<SpritePtr> Sprites::Frames(std::string_view folder) {
  std::vector<std::string> names;
  std::error_code ec;
  auto dir = AssetPath(folder);
  for (auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.path().extension() == ".png")
      names.push_back(std::string(folder) + "/" + entry.path().stem().string());
  if (ec || names.empty()) LogError("no frames in '" + std::string(folder) + "'");
  std::sort(names.begin(), names.end());
  std::vector<SpritePtr> frames;
  for (auto& n : names) frames.push_back(Get(n));
  return frames;
}

SpritePtr Sprites::WhiteSquare(float units) {
  std::string key = "builtin/white@" + std::to_string(units);
  auto& cache = Cache();
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  auto image = Images::White();
  // Picture width over units makes Size return the requested width: 4 pixels for 2 units is 2
  // pixels per unit, and 4 / 2 = 2.
  float ppu = units > 0 ? image->Width() / units : kPixelsPerUnit;
  auto sprite = Make(image, {0.5f, 0.5f}, ppu);
  cache.emplace(key, sprite);
  return sprite;
}

void Sprites::ReleaseUnused() {
  // A sprite is a few bytes; dropping every unused one lets the picture cache judge the pictures.
  std::erase_if(Cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Sprites::Clear() { Cache().clear(); }

size_t Sprites::CachedCount() { return Cache().size(); }

void Sprites::SetPivot(std::string_view name, Vec2 pivot) {
  Pivots()[std::string(name)] = pivot;
  // The next Get builds the sprite with the new pivot; sprites already handed out keep the old
  // one.
  Cache().erase(std::string(name));
}

}  // namespace engine
