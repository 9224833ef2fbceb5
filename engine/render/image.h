#pragma once
// A decoded picture (kept as a surface so the simulation can read sizes without a renderer),
// with a texture made on first draw.
#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class Image {
 public:
  // Takes ownership of the surface (converted to 32-bit RGBA).
  Image(std::string name, SDL_Surface* surface);
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  SDL_Surface* Surface() const { return surface_; }
  SDL_Texture* Texture(SDL_Renderer* renderer);
  // Drops the texture (the renderer is going away).
  void ReleaseTexture();

 private:
  std::string name_;
  SDL_Surface* surface_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Renderer* textureOwner_ = nullptr;
  int width_ = 0, height_ = 0;
};

class Images {
 public:
  // "Characters/cat" -> assets/Characters/cat.png. A missing file logs once and yields a
  // visible magenta stand-in so the gap is obvious on screen.
  static std::shared_ptr<Image> Get(std::string_view name);
  static bool Exists(std::string_view name);
  // A small opaque white picture, tinted by whoever draws it.
  static std::shared_ptr<Image> White();
  static void ReleaseAllTextures();
  static void Clear();
};

}  // namespace engine
