// One engine frame with 0, 100 and 1000 sprites: the update alone, and update plus render with
// SDL's software renderer and its OpenGL renderer (needs a display: run under xvfb-run), each
// beside the same draw list issued straight to SDL, so the ratio shows the engine's overhead.
// Also the time from start-up to the first presented frame of the demo scene.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/examples/demo_scene.h"
#include "engine/platform/app.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {

constexpr int kW = 1280, kH = 720;

// A 64 x 64 picture with soft alpha edges, like the game's art.
std::shared_ptr<Image> TestImage() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // d runs from 0 at the centre, which lies between pixels 31 and 32, to 1 at 32 pixels out.
      // At d = 0.5 the alpha is 255 * 0.75, cut to 191; the corners, at about 1.39, get 0.
      float d = std::hypot(x - 31.5f, y - 31.5f) / 32.0f;
      Uint32 a = d > 1 ? 0 : static_cast<Uint32>(255 * (1 - d * d));
      px[y * 64 + x] = (a << 24) | 0xFFC83D;
    }
  return std::make_shared<Image>("bench", s);
}

// The scene the frame benchmarks share: a camera and n sprites made from one picture. The engine
// is created before the constructor's body runs, because CreateObject is called there without
// being given one.
struct World {
  std::unique_ptr<Engine> engine;
  std::vector<SceneObject*> sprites;
  std::shared_ptr<Image> image;

  explicit World(int n) : engine(std::make_unique<Engine>()), image(TestImage()) {
    engine->SetScreenSize(kW, kH);
    SceneObject* cam = CreateObject("cam");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    auto sprite = Sprites::Make(image);
    for (int i = 0; i < n; ++i) {
      SceneObject* o = CreateObject("s");
      // Rows of 40: sprite 41 goes to column 1 of row 1, at (-7.6, -4.15). RawDraw repeats this
      // formula, so the two must change together.
      o->transform().SetPosition({-8 + (i % 40) * 0.4f, -4.5f + (i / 40) * 0.35f, 0});
      o->AddComponent<SpriteRenderer>(sprite)->SetColor(Color(1, 1, 1, 0.9f));
      sprites.push_back(o);
    }
  }
  // The pointers go before the engine whose objects they point to; the image member is let go only
  // after the engine.
  ~World() {
    sprites.clear();
    engine.reset();
  }
};

// The same picture drawn N times by hand: what the engine's frame boils down to.
void RawDraw(SDL_Renderer* r, Image& image, const std::vector<SceneObject*>& sprites) {
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_Texture* tex = image.Texture(r);
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  // 230 is the sprites' alpha of 0.9 on a scale of 255, rounded up.
  SDL_SetTextureAlphaMod(tex, 230);
  SDL_Rect src{0, 0, 64, 64};
  for (size_t i = 0; i < sprites.size(); ++i) {
    float x = -8 + (i % 40) * 0.4f, y = -4.5f + (i / 40) * 0.35f;
    // World units become pixels at 72 a unit, with y turned over because SDL counts downwards.
    // Sprite 0 at (-8, -4.5) lands at 640 - 8.32 * 72 = 40.96 and 360 + 4.18 * 72 = 660.96; 0.32
    // is half its width of 0.64 units, which is 46.08 pixels.
    SDL_FRect dst{kW / 2.0f + (x - 0.32f) * 72, kH / 2.0f - (y + 0.32f) * 72, 64 * 0.72f, 64 * 0.72f};
    SDL_RenderCopyF(r, tex, &src, &dst);
  }
}

void BM_Update(benchmark::State& state) {
  // Built outside the timed loop, so creating the sprites is not measured.
  World w(static_cast<int>(state.range(0)));
  for (auto _ : state) w.engine->RunFrame(1.0 / 60);
}
BENCHMARK(BM_Update)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The caller frees both, the renderer first, because it draws into the surface.
SDL_Renderer* SoftwareRenderer(SDL_Surface** surface) {
  *surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  return SDL_CreateSoftwareRenderer(*surface);
}

void BM_UpdateRenderSoftware(benchmark::State& state) {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* r = SoftwareRenderer(&surface);
  {
    // The inner block ends World and RenderSystem while the renderer still exists.
    World w(static_cast<int>(state.range(0)));
    RenderSystem render(r);
    for (auto _ : state) {
      // Update and end of frame are called apart here, so that the drawing falls between them.
      w.engine->UpdateFrame(1.0 / 60);
      render.Render();
      w.engine->EndFrame();
    }
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_UpdateRenderSoftware)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_RawSdlSoftware(benchmark::State& state) {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* r = SoftwareRenderer(&surface);
  {
    World w(static_cast<int>(state.range(0)));
    for (auto _ : state) RawDraw(r, *w.image, w.sprites);
    // The texture belongs to the renderer, so it is released before the renderer is destroyed.
    w.image->ReleaseTexture();
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_RawSdlSoftware)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Reading one pixel waits for the GPU to finish the frame.
void Sync(SDL_Renderer* r) {
  Uint32 px = 0;
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
  benchmark::DoNotOptimize(px);
}

// A failure at any step leaves renderer null, which the benchmarks test before they use it.
struct GlWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  GlWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    window = SDL_CreateWindow("bench", 0, 0, kW, kH, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_RendererInfo info{};
    // The -1 lets SDL pick an accelerated back end, so the name is checked; otherwise figures
    // reported as OpenGL could come from another one.
    if (renderer && (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name) != "opengl")) {
      SDL_DestroyRenderer(renderer);
      renderer = nullptr;
    }
  }
  ~GlWindow() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
};

void BM_UpdateRenderOpenGL(benchmark::State& state) {
  // Declared first and so destroyed last, after the World and RenderSystem that use its renderer.
  GlWindow gl;
  if (!gl.renderer) {
    state.SkipWithError("no OpenGL renderer (run under xvfb-run)");
    return;
  }
  World w(static_cast<int>(state.range(0)));
  RenderSystem render(gl.renderer);
  for (auto _ : state) {
    w.engine->UpdateFrame(1.0 / 60);
    render.Render();
    // Inside the timed loop, so the GPU's work counts and not just the queuing of commands;
    // BM_RawSdlOpenGL does the same to stay comparable.
    Sync(gl.renderer);
    w.engine->EndFrame();
  }
  w.image->ReleaseTexture();
}

void BM_RawSdlOpenGL(benchmark::State& state) {
  GlWindow gl;
  if (!gl.renderer) {
    state.SkipWithError("no OpenGL renderer (run under xvfb-run)");
    return;
  }
  World w(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    RawDraw(gl.renderer, *w.image, w.sprites);
    Sync(gl.renderer);
  }
  w.image->ReleaseTexture();
}

BENCHMARK(BM_UpdateRenderOpenGL)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSdlOpenGL)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_StartupToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    // The clock covers building the app and the whole of Run, but not the app's destruction, which
    // comes at the end of the iteration.
    auto start = std::chrono::steady_clock::now();
    DesktopApp app;
    AppOptions options;
    options.scene = "EngineDemo";
    // A limit of one frame lets Run return after it, and turning vsync off keeps waits for the
    // display out of the time.
    options.maxFrames = 1;
    options.vsync = false;
    int rc = app.Run(options, RegisterEngineDemo);
    auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (rc != 0) {
      state.SkipWithError("no display (run under xvfb-run)");
      return;
    }
    state.SetIterationTime(elapsed);
  }
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
