/*
 * Turns named PNG assets and ready-made surfaces into shared pictures that keep their pixels in
 * memory and gain a texture when first drawn. Lookups by name go through one cache, while a
 * separate set tracks an Image from its constructor to its destructor, cached or not. Releasing
 * all textures walks that set and leaves the pixels alone, so a picture can be uploaded again for
 * another renderer. Neither container has a lock.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/render/assets.h"

namespace engine {
namespace {
// Every live picture, cached or not (sprites and texts keep their own), so that all textures
// go with the renderer that made them; a later renderer may get the same address.
std::set<Image*>& Live() {
  // Never destroyed: cached pictures may outlive every other static at exit.
  static auto* live = new std::set<Image*>;
  return *live;
}
// The transparent comparator std::less<> lets find and count take a string_view without building a
// string first.
std::map<std::string, std::shared_ptr<Image>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<Image>, std::less<>> cache;
  return cache;
}

SDL_Surface* MakeSolid(int w, int h, uint32_t argb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, argb);
  return s;
}
}  // namespace

Image::Image(std::string name, SDL_Surface* surface) : name_(std::move(name)) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    // Conversion makes a new surface, so the old one is freed here. If it fails, the picture stays
    // at 0 x 0 and Texture returns null.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  surface_ = surface;
  if (surface_) {
    width_ = surface_->w;
    height_ = surface_->h;
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_BLEND);
  }
  Live().insert(this);
}

Image::~Image() {
  Live().erase(this);
  ReleaseTexture();
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* Image::Texture(SDL_Renderer* renderer) {
  if (!surface_ || !renderer) return nullptr;
  // A texture belongs to the renderer that made it, so a different renderer forces a new upload
  // from the surface.
  if (texture_ && textureOwner_ == renderer) return texture_;
  ReleaseTexture();
  texture_ = SDL_CreateTextureFromSurface(renderer, surface_);
  textureOwner_ = renderer;
  if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  return texture_;
}

void Image::ReleaseTexture() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  textureOwner_ = nullptr;
}

std::shared_ptr<Image> Images::Get(std::string_view name) {
  auto& cache = Cache();
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  auto path = AssetPath(std::string(name) + ".png");
  SDL_Surface* surface = IMG_Load(path.string().c_str());
  if (!surface) {
    LogError("missing picture '" + std::string(name) + "' (" + path.string() + "): " + IMG_GetError());
    surface = MakeSolid(32, 32, 0xFFFF00FF);
  }
  auto image = std::make_shared<Image>(std::string(name), surface);
  cache.emplace(std::string(name), image);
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
  if (it != cache.end()) return it->second;
  auto image = std::make_shared<Image>(key, MakeSolid(4, 4, 0xFFFFFFFF));
  cache.emplace(key, image);
  return image;
}

void Images::ReleaseAllTextures() {
  for (Image* image : Live()) image->ReleaseTexture();
}

// Drops the cache's references; a picture still held elsewhere lives on and stays in the live set.
void Images::Clear() { Cache().clear(); }

}  // namespace engine
