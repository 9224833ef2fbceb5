#pragma once
// What a renderable needs to draw itself: the SDL renderer and the mapping from world (or
// canvas) space to screen pixels for the camera or canvas being drawn.
#include <SDL.h>

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Image;

class DrawContext {
 public:
  DrawContext(SDL_Renderer* renderer, int screenHeight) : renderer_(renderer), screenHeight_(screenHeight) {}

  SDL_Renderer* Renderer() const { return renderer_; }
  // World point -> SDL pixel (origin top-left, y down).
  Vec2 ToPixel(Vec3 world) const { return ToPixel(Vec2{world.x, world.y}); }
  Vec2 ToPixel(Vec2 world) const {
    return {origin_.x + world.x * scale_, origin_.y - world.y * scale_};
  }
  // Pixels per world unit of the current camera (or canvas).
  float Scale() const { return scale_; }
  void SetMapping(Vec2 originPixel, float scale) {
    origin_ = originPixel;
    scale_ = scale;
  }
  int ScreenHeight() const { return screenHeight_; }

  // Draws image region `src` (pixels) onto the quad whose corners are given in world space:
  // bottom-left, bottom-right, top-right, top-left of the picture as it should appear.
  void DrawImageQuad(Image& image, const SDL_Rect& src, const Vec3 corners[4], Color tint);
  // Untextured triangles in world space with per-vertex colours.
  void DrawTriangles(const std::vector<Vec3>& positions, const std::vector<Color>& colors,
                     const std::vector<int>& indices);
  void DrawLine(Vec2 a, Vec2 b, float widthWorld, Color color);

  int drawCalls = 0;

 private:
  SDL_Renderer* renderer_;
  int screenHeight_;
  Vec2 origin_;
  float scale_ = 1;
};

SDL_Color ToSdl(Color c);

}  // namespace engine
