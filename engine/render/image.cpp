/*
 * Keeps pictures as SDL surfaces, textures or both, and shares the named ones through a cache.
 * Getting a name loads its file once, and later requests return the same picture until the cache
 * lets it go. Pixels move to a texture on the first draw; a new renderer causes another upload,
 * from kept pixels or from the picture's source. A separate set tracks all living pictures, so
 * textures can be dropped and bytes counted even for pictures outside the cache. Textures must be
 * released before their renderer is destroyed.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/assets.h"
#include "engine/render/scene_art.h"

namespace engine {
namespace {
// Every live picture, cached or not (sprites and texts keep their own), so that all textures
// go with the renderer that made them; a later renderer may get the same address.
std::set<Image*>& Live() {
  // Never destroyed: cached pictures may outlive every other static at exit.
  static auto* live = new std::set<Image*>;
  return *live;
}

struct Cached {
  std::shared_ptr<Image> image;
  uint64_t lastUse = 0;
};
// The transparent comparator lets a string_view be looked up without building a string first.
std::map<std::string, Cached, std::less<>>& Cache() {
  static std::map<std::string, Cached, std::less<>> cache;
  return cache;
}
// A counter, not a time: a larger lastUse means a more recent use.
uint64_t g_useClock = 0;

SDL_Surface* MakeSolid(int w, int h, uint32_t argb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, argb);
  return s;
}

// 32-bit ARGB, blended, or null.
SDL_Surface* Prepared(SDL_Surface* surface) {
  // Takes over the surface passed in. A conversion frees the original, so callers must continue
  // with the returned pointer.
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  if (surface) SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
  return surface;
}

size_t PixelBytes(int w, int h) { return static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0)) * 4; }
}  // namespace

// A null surface leaves the size at 0 by 0, and the picture is still registered as live.
Image::Image(std::string name, SDL_Surface* surface, Source source)
    : name_(std::move(name)), source_(std::move(source)) {
  surface_ = Prepared(surface);
  if (surface_) {
    width_ = surface_->w;
    height_ = surface_->h;
  }
  Live().insert(this);
}

Image::~Image() {
  Live().erase(this);
  ReleaseTexture();
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* Image::Texture(SDL_Renderer* renderer) {
  if (!renderer) return nullptr;
  if (texture_ && textureOwner_ == renderer) return texture_;
  // A texture belongs to the renderer that created it, so one made for another renderer is dropped
  // before the new upload.
  ReleaseTexture();
  if (!surface_ && source_) {
    surface_ = Prepared(source_());
    if (!surface_) {
      LogError("picture '" + name_ + "' cannot be made again; drawn as magenta");
      surface_ = Prepared(MakeSolid(std::max(width_, 1), std::max(height_, 1), 0xFFFF00FF));
      // Without a source the magenta pixels are kept from now on, so the failed load is neither
      // repeated nor logged at each new renderer.
      source_ = {};
    }
  }
  if (!surface_) return nullptr;
  texture_ = SDL_CreateTextureFromSurface(renderer, surface_);
  textureOwner_ = renderer;
  if (texture_) {
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    // The texture has the pixels now; the source makes them again for another renderer.
    if (source_) {
      // Reached only when the upload succeeded. After a failed one the pixels stay, and the next
      // call can try again.
      SDL_FreeSurface(surface_);
      surface_ = nullptr;
    }
  }
  return texture_;
}

void Image::ReleaseTexture() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  textureOwner_ = nullptr;
}

// A 32 by 32 picture counts 4096 bytes with pixels or texture alone, and 8192 with both.
size_t Image::Bytes() const { return (surface_ ? PixelBytes(width_, height_) : 0) + (texture_ ? PixelBytes(width_, height_) : 0); }

std::shared_ptr<Image> Images::Get(std::string_view name) {
  ReleaseSceneArtOnUnload();
  auto& cache = Cache();
  auto it = cache.find(name);
  if (it != cache.end()) {
    it->second.lastUse = ++g_useClock;
    return it->second.image;
  }
  auto path = AssetPath(std::string(name) + ".png");
  SDL_Surface* surface = IMG_Load(path.string().c_str());
  Image::Source source;
  if (!surface) {
    LogError("missing picture '" + std::string(name) + "' (" + path.string() + "): " + IMG_GetError());
    surface = MakeSolid(32, 32, 0xFFFF00FF);
  } else {
    // Path and name are captured by value because the source outlives this call.
    source = [path, name = std::string(name)]() -> SDL_Surface* {
      SDL_Surface* again = IMG_Load(path.string().c_str());
      if (!again) LogError("picture '" + name + "' cannot be read again (" + path.string() + "): " + IMG_GetError());
      return again;
    };
  }
  auto image = std::make_shared<Image>(std::string(name), surface, std::move(source));
  cache.emplace(std::string(name), Cached{image, ++g_useClock});
  return image;
}

bool Images::Exists(std::string_view name) {
  if (Cache().count(name)) return true;
  std::error_code ec;
  return std::filesystem::exists(AssetPath(std::string(name) + ".png"), ec);
}

std::shared_ptr<Image> Images::White() {
  static const std::string key = "builtin/white";
  auto& cache = Cache();
  auto it = cache.find(key);
  if (it != cache.end()) return it->second.image;
  auto image = std::make_shared<Image>(key, MakeSolid(4, 4, 0xFFFFFFFF));
  cache.emplace(key, Cached{image, ++g_useClock});
  return image;
}

// The pictures themselves survive; the next Texture call uploads them again.
void Images::ReleaseAllTextures() {
  for (Image* image : Live()) image->ReleaseTexture();
}

void Images::ReleaseUnused(size_t budgetBytes) {
  auto& cache = Cache();
  // Erasing from a map invalidates only the erased iterator, so the others collected here stay
  // usable in the loop below.
  std::vector<decltype(cache.begin())> unused;
  for (auto it = cache.begin(); it != cache.end(); ++it) {
    // Still held: counts as used just now, so it stays among the recent ones once let go.
    if (it->second.image.use_count() > 1) it->second.lastUse = ++g_useClock;
    else unused.push_back(it);
  }
  std::sort(unused.begin(), unused.end(), [](auto a, auto b) { return a->second.lastUse > b->second.lastUse; });
  size_t kept = 0;
  for (auto it : unused) {
    size_t bytes = it->second.image->Bytes();
    // A picture that does not fit is skipped and smaller, older ones may still fit: with a 4 MiB
    // budget and 3, 2 and 1 MiB from newest to oldest, the 3 and the 1 stay.
    if (kept + bytes <= budgetBytes) kept += bytes;
    else cache.erase(it);
  }
}

// Pictures held elsewhere live on, but the next Get for their name loads a new copy.
void Images::Clear() { Cache().clear(); }

size_t Images::CachedCount() { return Cache().size(); }

size_t Images::CachedBytes() {
  size_t total = 0;
  for (auto& [name, entry] : Cache()) total += entry.image->Bytes();
  return total;
}

size_t Images::LiveBytes() {
  size_t total = 0;
  for (Image* image : Live()) total += image->Bytes();
  return total;
}

}  // namespace engine
