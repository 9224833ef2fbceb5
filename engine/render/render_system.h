#pragma once
// Draws the world: every camera by depth (clear, then its renderables in sorting order), then
// the overlay canvases, then debug lines. The simulation never depends on it: a headless run
// draws only the frames it takes pictures of.
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Renderable;

using DebugLineSink = std::function<void(Vec2 a, Vec2 b, Color c)>;
using DebugLineSource = std::function<void(const DebugLineSink&)>;

class RenderSystem {
 public:
  explicit RenderSystem(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~RenderSystem();

  void Render();
  SDL_Renderer* Renderer() const { return renderer_; }
  int LastDrawCalls() const { return drawCalls_; }

  // Debug outlines drawn over the world (physics colliders...), when enabled.
  void AddDebugLines(DebugLineSource source) { debugSources_.push_back(std::move(source)); }
  void SetDebugLinesEnabled(bool on) { debugLines_ = on; }
  bool DebugLinesEnabled() const { return debugLines_; }

  // Reads back the last rendered frame into a PNG file.
  bool SaveScreenshot(const std::filesystem::path& file);

  // Renderables a camera with this culling mask would draw, in drawing order.
  static std::vector<Renderable*> SortedFor(unsigned cullingMask);

 private:
  SDL_Renderer* renderer_;
  int drawCalls_ = 0;
  bool debugLines_ = false;
  std::vector<DebugLineSource> debugSources_;
};

}  // namespace engine
