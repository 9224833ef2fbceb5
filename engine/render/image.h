#pragma once
// A decoded picture (its sizes readable without a renderer, so the simulation never needs one),
// with a texture made on first draw.
//
// A picture that can be made again (a file, a rendered text) lets go of its pixels once its
// texture holds them, and makes them again only if a new renderer needs a texture: the art is
// in memory once, not twice.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class Image {
 public:
  // Makes the pixels again (a new surface, owned by the image); null when it cannot.
  using Source = std::function<SDL_Surface*()>;

  // Takes ownership of the surface (converted to 32-bit ARGB). Without a source the pixels are
  // kept for the picture's whole life.
  Image(std::string name, SDL_Surface* surface, Source source = {});
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The pixels while they are kept: null once a texture holds those of a picture with a source.
  SDL_Surface* Surface() const { return surface_; }
  SDL_Texture* Texture(SDL_Renderer* renderer);
  bool HasTexture() const { return texture_ != nullptr; }
  // Drops the texture (the renderer is going away).
  void ReleaseTexture();
  // Bytes held now: the kept pixels plus the texture (4 bytes a pixel each).
  size_t Bytes() const;

 private:
  std::string name_;
  Source source_;
  SDL_Surface* surface_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Renderer* textureOwner_ = nullptr;
  int width_ = 0, height_ = 0;
};

class Images {
 public:
  // Pictures that nothing uses any more are kept, most recently asked for first, up to this
  // many bytes when a scene unloads (the small art most scenes share: buttons, icons).
  static constexpr size_t kUnusedBudgetBytes = 4u << 20;

  // "Characters/cat" -> assets/Characters/cat.png. A missing file logs once and yields a
  // visible magenta stand-in so the gap is obvious on screen.
  static std::shared_ptr<Image> Get(std::string_view name);
  static bool Exists(std::string_view name);
  // A small opaque white picture, tinted by whoever draws it.
  static std::shared_ptr<Image> White();
  static void ReleaseAllTextures();
  // Frees cached pictures that only the cache holds, beyond `budgetBytes` of the most recently
  // asked for. A picture still held by anyone (a sprite on screen) is never touched.
  static void ReleaseUnused(size_t budgetBytes = kUnusedBudgetBytes);
  static void Clear();

  // What the cache holds: pictures, and their bytes (pixels and textures).
  static size_t CachedCount();
  static size_t CachedBytes();
  // Every live picture, cached or not (texts, pictures made in code): all our art in memory.
  static size_t LiveBytes();
};

}  // namespace engine
