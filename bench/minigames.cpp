// Every registered mini-game, each declared variant: 600 frames of seeded random play (taps,
// holds and drags away from the menu button, tilt), timed frame by frame in three ways:
//   Simulate/<level>/<variant>        engine update only, no drawing
//   SoftwareRender/<level>/<variant>  update + draw at 1280x720, SDL's software renderer
//   OpenGLRender/<level>/<variant>    update + draw + present at 1280x720, SDL's OpenGL renderer
//                                     on a hidden window (needs a display: run under xvfb-run)
// The figure is the counter median_us, the median of the 600 frames (the Time column is their
// mean). Goals: simulation at most 1/100 of a 60 Hz frame, OpenGL at most 1/4; goal_us and
// within_goal say which case misses, and a summary per mini-game follows on stderr.
// The cases come from the registry at start, so a newly registered mini-game is measured too.
#include <SDL.h>
#include <SDL_opengl.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "game/Levels/LevelRegistry.h"
#include "game/Levels/LevelScenes.h"
#include "game/Testing/MiniGameHarness.h"
#include "game/Testing/RandomPlayer.h"

namespace {

constexpr int kFrames = 600;
constexpr int kWidth = 1280, kHeight = 720;
constexpr uint64_t kGameSeed = 1;
constexpr uint64_t kInputSeed = 7919;
constexpr double kFrameUs = 1e6 / 60;
constexpr double kSimulateGoalUs = kFrameUs / 100;
constexpr double kOpenGLGoalUs = kFrameUs / 4;

enum class Mode { Simulate, Software, OpenGL };
constexpr Mode kModes[] = {Mode::Simulate, Mode::Software, Mode::OpenGL};

const char* ModeName(Mode m) {
  switch (m) {
    case Mode::Simulate: return "Simulate";
    case Mode::Software: return "SoftwareRender";
    case Mode::OpenGL: return "OpenGLRender";
  }
  return "";
}

std::optional<double> GoalUs(Mode m) {
  if (m == Mode::Simulate) return kSimulateGoalUs;
  if (m == Mode::OpenGL) return kOpenGLGoalUs;
  return std::nullopt;
}

// What the start-up probe found: the video driver that can open an OpenGL window, or why not.
struct Display {
  std::string videoDriver;  // empty = none
  std::string glRenderer;   // the GL implementation, for the report's context
  std::string whyNot;
};
Display g_display;

// Medians per case, for the summary: [level/variant][mode], and the cases in registry order.
std::map<std::string, std::map<Mode, std::string>> g_summary;
std::vector<std::string> g_cases;
bool g_openGLSkipped = false, g_openGLMeasured = false;

int OpenGLDriverIndex() {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == "opengl") return i;
  }
  return -1;
}

// A hidden window with SDL's OpenGL renderer, the size of the benchmark's screen.
struct GlWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::string error;
  bool videoStarted = false;

  GlWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = std::string("no video: ") + SDL_GetError();
      return;
    }
    videoStarted = true;
    window = SDL_CreateWindow("bench_minigames", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    int gl = OpenGLDriverIndex();
    if (window && gl >= 0) renderer = SDL_CreateRenderer(window, gl, SDL_RENDERER_ACCELERATED);
    if (!renderer) error = std::string("no OpenGL renderer: ") + SDL_GetError();
  }
  ~GlWindow() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
};

// The headless app forces the dummy video driver when none is named, so the driver a display
// offers is found once here and named again for every OpenGL case.
void ProbeDisplay() {
  const char* forced = std::getenv("SDL_VIDEODRIVER");
  if (forced && (std::string(forced) == "dummy" || std::string(forced) == "offscreen")) {
    g_display.whyNot = std::string("SDL_VIDEODRIVER=") + forced;
    return;
  }
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  {
    GlWindow gl;
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen") {
      // It draws through EGL without any display server: not the window the game gets.
      g_display.whyNot = "no display server";
    } else if (gl.renderer) {
      g_display.videoDriver = driver;
      using GetString = const GLubyte*(APIENTRY*)(GLenum);
      auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
      const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
      g_display.glRenderer = name ? reinterpret_cast<const char*>(name) : "unknown";
    } else {
      g_display.whyNot = gl.error;
    }
  }
  SDL_Quit();
}

std::string NoDisplayMessage() {
  return "no display for OpenGL (" + g_display.whyNot +
         "); run under xvfb-run -a -s \"-screen 0 1920x1080x24\" build/bin/bench_minigames";
}

// Counts the ends within the run. A lone mini-game replays itself after its end; the replay is
// told to run the same variant, so the whole run measures the case it is named after.
class EndWatch {
 public:
  explicit EndWatch(std::string variant) : variant_(std::move(variant)) {}
  ~EndWatch() { game::BaseLevelController::ForceVariant(""); }
  void AfterFrame(const game::MiniGameHarness& h) {
    game::BaseLevelController* c = h.Controller();
    if (c != seen_.Get()) {
      seen_ = c;
      counted_ = checked_ = false;
    }
    // A controller may draw its variant after the frame it is built in.
    if (c && !checked_ && !c->ChosenVariant().empty()) {
      checked_ = true;
      if (c->ChosenVariant() != variant_) wrongVariant_ = true;
    }
    if (c && c->IsFinish() && !counted_) {
      counted_ = true;
      ++ends_;
      game::BaseLevelController::ForceVariant(variant_);
    }
  }
  int Ends() const { return ends_; }
  bool WrongVariant() const { return wrongVariant_; }

 private:
  std::string variant_;
  engine::Ref<game::BaseLevelController> seen_;
  bool counted_ = false, checked_ = false, wrongVariant_ = false;
  int ends_ = 0;
};

// Reading one pixel waits for the GPU to finish the frame.
void WaitForGpu(SDL_Renderer* r) {
  Uint32 px = 0;
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
  benchmark::DoNotOptimize(px);
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  auto mid = v.begin() + static_cast<long>(v.size() / 2);
  std::nth_element(v.begin(), mid, v.end());
  double upper = *mid;
  if (v.size() % 2) return upper;
  double lower = *std::max_element(v.begin(), mid);
  return (lower + upper) / 2;
}

std::string Format(double us) {
  char text[32];
  std::snprintf(text, sizeof text, us < 1000 ? "%.1f" : "%.0f", us);
  return text;
}

// Cases beside one per variant: a seed whose draw gives a worst case of its own.
struct ExtraCase {
  const char* level;
  const char* variant;
  uint64_t seed;
  const char* label;
};
constexpr ExtraCase kExtraCases[] = {
    {"Level08", "RandomHard2", 8, "LongSnake"},  // a snake of 499 segments
};

void PlayCase(benchmark::State& state, const std::string& level, const std::string& variant, Mode mode,
              uint64_t seed = kGameSeed, const std::string& label = "") {
  std::string key = level + "/" + variant + (label.empty() ? "" : "/" + label);
  if (mode == Mode::OpenGL) {
    if (g_display.videoDriver.empty()) {
      state.SkipWithError(NoDisplayMessage().c_str());
      g_summary[key][mode] = "skipped";
      g_openGLSkipped = true;
      return;
    }
    setenv("SDL_VIDEODRIVER", g_display.videoDriver.c_str(), 1);
  }
  game::HarnessOptions options;
  options.scene = level;
  options.variant = variant;
  options.seed = seed;
  options.width = kWidth;
  options.height = kHeight;
  game::MiniGameHarness h(options);
  if (!h.SceneLoaded() || h.ChosenVariant() != variant) {
    std::string why = level + " did not start with variant " + variant;
    state.SkipWithError(why.c_str());
    g_summary[key][mode] = "failed";
    return;
  }
  // Made after the headless app, whose end shuts SDL down; torn down before it.
  std::unique_ptr<GlWindow> gl;
  std::unique_ptr<engine::RenderSystem> glRender;
  engine::RenderSystem* render = nullptr;
  if (mode == Mode::Software) render = h.App().renderer();
  if (mode == Mode::OpenGL) {
    gl = std::make_unique<GlWindow>();
    if (!gl->renderer) {
      state.SkipWithError(gl->error.c_str());
      g_summary[key][mode] = "skipped";
      return;
    }
    glRender = std::make_unique<engine::RenderSystem>(gl->renderer);
    render = glRender.get();
  }

  engine::Engine& world = h.App().engine();
  game::testkit::RandomPlayer player(h, kInputSeed);
  EndWatch ends(variant);
  std::vector<double> frameUs, drawCalls;
  frameUs.reserve(kFrames);
  drawCalls.reserve(kFrames);
  // The frame as the desktop app runs it; the headless step is the same without the drawing.
  for (auto _ : state) {
    player.Act();
    if (gl) {
      SDL_PumpEvents();
      SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    auto start = std::chrono::steady_clock::now();
    world.UpdateFrame(1.0 / 60);
    if (render) {
      render->Render();
      SDL_RenderPresent(render->Renderer());
      if (gl) WaitForGpu(gl->renderer);
    }
    world.EndFrame();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    frameUs.push_back(seconds * 1e6);
    if (render) drawCalls.push_back(render->LastDrawCalls());
    ends.AfterFrame(h);
  }
  if (ends.WrongVariant()) {
    state.SkipWithError((key + ": a replay ran another variant").c_str());
    g_summary[key][mode] = "failed";
    return;
  }

  double median = Median(frameUs);
  state.counters["median_us"] = median;
  state.counters["ends"] = ends.Ends();
  if (render) state.counters["draw_calls"] = Median(drawCalls);
  std::string cell = Format(median);
  if (std::optional<double> goal = GoalUs(mode)) {
    bool within = median <= *goal;
    state.counters["goal_us"] = *goal;
    state.counters["within_goal"] = within ? 1 : 0;
    cell += within ? " ok" : " MISS";
  }
  g_summary[key][mode] = cell;
  if (mode == Mode::OpenGL) g_openGLMeasured = true;
}

void RegisterCases() {
  for (Mode mode : kModes)
    for (const game::MiniGameEntry& m : game::MiniGames()) {
      std::string level(m.scene);
      for (const game::VariantDeclaration& v : game::GetLevelVariants(level)) {
        std::string name = std::string(ModeName(mode)) + "/" + level + "/" + v.method;
        if (mode == kModes[0]) g_cases.push_back(level + "/" + v.method);
        benchmark::RegisterBenchmark(name.c_str(),
                                     [level, variant = v.method, mode](benchmark::State& s) {
                                       PlayCase(s, level, variant, mode);
                                     })
            ->Iterations(kFrames)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
      }
      for (const ExtraCase& x : kExtraCases) {
        if (x.level != level) continue;
        std::string key = level + "/" + x.variant + "/" + x.label;
        if (mode == kModes[0]) g_cases.push_back(key);
        benchmark::RegisterBenchmark((std::string(ModeName(mode)) + "/" + key).c_str(),
                                     [level, x, mode](benchmark::State& s) {
                                       PlayCase(s, level, x.variant, mode, x.seed, x.label);
                                     })
            ->Iterations(kFrames)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
      }
    }
}

void PrintSummary() {
  if (g_summary.empty()) return;  // filtered out
  std::fprintf(stderr, "\nMedian frame in us over %d frames (goals: simulated <= %s, OpenGL <= %s)\n", kFrames,
               Format(kSimulateGoalUs).c_str(), Format(kOpenGLGoalUs).c_str());
  std::fprintf(stderr, "%-40s %14s %14s %14s\n", "mini-game/variant", "simulated", "software", "opengl");
  int misses = 0;
  for (const std::string& key : g_cases) {
    auto found = g_summary.find(key);
    if (found == g_summary.end()) continue;
    const auto& cells = found->second;
    auto cell = [&](Mode m) {
      auto it = cells.find(m);
      return it == cells.end() ? std::string("-") : it->second;
    };
    for (auto& [m, text] : cells) misses += text.find("MISS") != std::string::npos;
    std::fprintf(stderr, "%-40s %14s %14s %14s\n", key.c_str(), cell(Mode::Simulate).c_str(),
                 cell(Mode::Software).c_str(), cell(Mode::OpenGL).c_str());
  }
  const std::string& gl = g_display.glRenderer;
  if (g_openGLMeasured && (gl.find("llvmpipe") != std::string::npos || gl.find("softpipe") != std::string::npos))
    std::fprintf(stderr, "OpenGL here is Mesa's CPU rasterizer (%s): its figures rise with the machine's load\n",
                 gl.c_str());
  if (g_openGLSkipped) std::fprintf(stderr, "OpenGL cases skipped: %s\n", NoDisplayMessage().c_str());
  std::fprintf(stderr, misses ? "%d case(s) miss their goal\n" : "every measured case is within its goal\n", misses);
}

}  // namespace

int main(int argc, char** argv) {
  engine::SetLogToStderr(false);
  ProbeDisplay();
  RegisterCases();
  benchmark::AddCustomContext("goals", "median simulated frame <= " + Format(kSimulateGoalUs) +
                                           " us, median OpenGL frame <= " + Format(kOpenGLGoalUs) + " us");
  benchmark::AddCustomContext("opengl", g_display.videoDriver.empty()
                                            ? "none (" + g_display.whyNot + ")"
                                            : g_display.videoDriver + ", " + g_display.glRenderer);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintSummary();
  return 0;
}
