/*
 * Draws a frame in two passes over one draw context, then can read it back into a PNG. The first
 * pass goes camera by camera: set the clip, fill the background, map world units to pixels, cull,
 * and draw in sorted order. The second lays the overlay canvases over the whole screen. Order is
 * what decides who covers whom, since later drawing simply paints over earlier drawing.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_context.h"
#include "engine/render/image.h"
#include "engine/render/renderable.h"
#include "engine/ui/canvas.h"

namespace engine {

// Textures must go while their renderer still exists, so destroy this object before the SDL
// renderer.
RenderSystem::~RenderSystem() { Images::ReleaseAllTextures(); }

std::vector<Renderable*> RenderSystem::SortedFor(unsigned cullingMask) {
  // The sort values are copied once per renderable, so comparisons read plain numbers instead of
  // calling back into objects and transforms.
  struct Key {
    int layer, order;
    float z;
    size_t index;
    Renderable* r;
  };
  const auto& all = Renderable::All();
  std::vector<Key> keys;
  keys.reserve(all.size());
  for (size_t i = 0; i < all.size(); ++i) {
    Renderable* r = all[i];
    if (!r->IsActiveAndEnabled() || !r->DrawnByCameras()) continue;
    if (!(cullingMask & Layers::Mask(r->sceneObject().Layer()))) continue;
    keys.push_back({r->SortingLayer(), r->SortingOrder(), r->transform().Position().z, i, r});
  }
  // Farther from the camera (larger z) first; creation order breaks ties.
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    // std::sort is not stable, so the registry index settles full ties; without it, equal sprites
    // could swap places between frames.
    return a.index < b.index;
  });
  std::vector<Renderable*> list;
  list.reserve(keys.size());
  for (auto& k : keys) list.push_back(k.r);
  return list;
}

void RenderSystem::Render() {
  Engine& engine = Engine::Get();
  int sw = engine.ScreenWidth(), sh = engine.ScreenHeight();
  DrawContext ctx(renderer_, sh);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  auto cameras = Camera::AllCameras();
  // One clear when the first camera paints the whole screen anyway; a full-screen fill costs
  // as much as hundreds of sprites on the software renderer.
  bool firstCoversScreen = !cameras.empty() && cameras[0]->ClearsBackground() &&
                           cameras[0]->Viewport() == Rect{0, 0, 1, 1};
  // When the first camera does not cover the screen, black shows wherever no camera paints.
  SDL_Color clear = firstCoversScreen ? ToSdl(cameras[0]->BackgroundColor()) : SDL_Color{0, 0, 0, 255};
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(renderer_);

  for (size_t ci = 0; ci < cameras.size(); ++ci) {
    Camera* cam = cameras[ci];
    Rect pr = cam->PixelRect();
    // Camera rectangles count y from the bottom, SDL from the top: on a screen 1080 high, a camera
    // at y 0 with height 540 gets a clip starting at 540.
    SDL_Rect clip{static_cast<int>(pr.x), static_cast<int>(sh - pr.y - pr.h), static_cast<int>(pr.w),
                  static_cast<int>(pr.h)};
    SDL_RenderSetClipRect(renderer_, &clip);
    if (cam->ClearsBackground() && !(ci == 0 && firstCoversScreen)) {
      SDL_Color bg = ToSdl(cam->BackgroundColor());
      // The background replaces what is there rather than mixing with it; blending is switched
      // back on before the renderables are drawn.
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
      SDL_RenderFillRect(renderer_, &clip);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Vec3 cp = cam->transform().Position();
    float ppu = cam->PixelsPerUnit();
    Vec2 centre{pr.x + pr.w / 2, sh - (pr.y + pr.h / 2)};
    // The first argument is where the world origin lands on screen. With the centre at 960, the
    // camera at x 2 and 108 pixels per unit, that is 744, so world x 2 falls on 744 + 216 = 960.
    // The y term is added because screen y grows downwards.
    ctx.SetMapping({centre.x - cp.x * ppu, centre.y + cp.y * ppu}, ppu);
    // Cull against the camera's view, with a margin for rotated sprites.
    float halfW = cam->HalfWidth(), halfH = cam->OrthographicSize();
    for (Renderable* r : SortedFor(cam->CullingMask())) {
      Bounds b = r->WorldBounds();
      // With a half width of 8 and an extent of 1, an object is skipped once its centre is more
      // than 9.5 from the camera.
      if (std::abs(b.center.x - cp.x) > halfW + b.extents.x + 0.5f ||
          std::abs(b.center.y - cp.y) > halfH + b.extents.y + 0.5f)
        continue;
      r->Draw(ctx);
    }
    // Drawn inside the main camera's pass, so later cameras and overlays can cover the lines.
    // Dividing by ppu keeps them 2 pixels wide at any zoom.
    if (debugLines_ && cam == Camera::Main()) {
      for (auto& source : debugSources_)
        source([&](Vec2 a, Vec2 b, Color c) { ctx.DrawLine(a, b, 2.0f / ppu, c); });
    }
  }
  // Lifts the last camera's clip, which would otherwise cut off the overlays.
  SDL_RenderSetClipRect(renderer_, nullptr);

  auto overlays = Canvas::AllCanvases();
  overlays.erase(std::remove_if(overlays.begin(), overlays.end(),
                                [](Canvas* c) { return c->Mode() != CanvasMode::ScreenOverlay; }),
                 overlays.end());
  // Stable, so canvases with equal order keep their order from AllCanvases.
  std::stable_sort(overlays.begin(), overlays.end(),
                   [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
  for (Canvas* c : overlays) {
    ctx.SetMapping({sw / 2.0f, sh / 2.0f}, c->OverlayScale());
    c->DrawElements(ctx);
  }
  drawCalls_ = ctx.drawCalls;
}

// Call after Render and before the frame is presented, since SDL does not promise the back
// buffer's contents after that.
bool RenderSystem::SaveScreenshot(const std::filesystem::path& file) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
    LogError(std::string("screenshot failed: ") + SDL_GetError());
    return false;
  }
  std::vector<unsigned char> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4) != 0) {
    LogError(std::string("screenshot failed: ") + SDL_GetError());
    return false;
  }
  // Opaque: the frame is what the player sees.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  std::error_code ec;
  // A failure to create the folder is not reported here; it shows up as the failed write below.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (!stbi_write_png(file.string().c_str(), w, h, 4, pixels.data(), w * 4)) {
    LogError("cannot write screenshot " + file.string());
    return false;
  }
  return true;
}

}  // namespace engine
