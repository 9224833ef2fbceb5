// The desktop window through a sequence of size changes (F11 in and out, a resize, F11 again):
// after each, the engine's screen, the screen fit and the mapping of clicks follow what the
// window really shows. Run on SDL's dummy driver, and on a private X server without a window
// manager, where SDL's own idea of the window's size goes wrong after a full-screen request.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/app.h"
#include "engine/platform/window_mapping.h"
#include "engine/render/camera.h"
#include "engine/render/screen_fit.h"
#include "x_window_size.h"

using namespace engine;

namespace {

struct Size {
  int w = 0, h = 0;
  bool operator==(const Size&) const = default;
};
std::ostream& operator<<(std::ostream& os, Size s) { return os << s.w << "x" << s.h; }

// Xvfb on a display number it picks itself; stopped with the test.
class PrivateXServer {
 public:
  bool Start() {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) return false;
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x900x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    // The server writes its display number and a newline once it accepts clients.
    std::string number;
    char c = 0;
    while (pid_ > 0) {
      ssize_t n = read(fds[0], &c, 1);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0 || c == '\n') break;
      number += c;
    }
    close(fds[0]);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return false;
    display_ = ":" + number;
    return true;
  }
  ~PrivateXServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// What the window system really shows: on X, the server's own answer, not SDL's belief.
Size RealWindowSize(SDL_Window* window) {
  Size s;
  if (XServerWindowSize(window, &s.w, &s.h)) return s;
  SDL_GetWindowSize(window, &s.w, &s.h);
  return s;
}

Size OutputSize(SDL_Window* window) {
  Size s;
  SDL_GetRendererOutputSize(SDL_GetRenderer(window), &s.w, &s.h);
  return s;
}

void BuildFitScene() {
  SceneObject* cam = CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({2, -1, -10});
  cam->AddComponent<Camera>();
  cam->AddComponent<ScreenFit>();
}

// Frames until the window has held one size for a while (an X server answers a request a
// little later), at most about two seconds.
void Settle(DesktopApp& app) {
  Size last = RealWindowSize(app.window());
  int stable = 0;
  for (int i = 0; i < 200 && stable < 8; ++i) {
    app.Frame();
    SDL_Delay(10);
    Size now = RealWindowSize(app.window());
    stable = now == last ? stable + 1 : 0;
    last = now;
  }
}

void PushKey(SDL_Window* window, SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = SDL_GetWindowID(window);
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  SDL_PushEvent(&e);
}

// A click where `world` is drawn lands on `world`.
void ExpectClickLands(DesktopApp& app, Vec3 world, const std::string& step) {
  Camera* cam = Camera::Main();
  ASSERT_NE(cam, nullptr);
  Size real = RealWindowSize(app.window());
  Size out = OutputSize(app.window());
  Vec3 screen = cam->WorldToScreenPoint(world);
  // The window shows the output scaled to its own size, top row first.
  float wx = screen.x * static_cast<float>(real.w) / static_cast<float>(out.w);
  float wy = (static_cast<float>(out.h) - screen.y) * static_cast<float>(real.h) / static_cast<float>(out.h);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = SDL_GetWindowID(app.window());
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.x = static_cast<int>(std::lround(wx));
  e.button.y = static_cast<int>(std::lround(wy));
  SDL_PushEvent(&e);
  app.Frame();
  EXPECT_TRUE(Input::GetMouseButton(0)) << step;
  Vec3 hit = cam->ScreenToWorldPoint({Input::MousePosition().x, Input::MousePosition().y, 0});
  EXPECT_NEAR(hit.x, world.x, 0.05) << step << " window point " << e.button.x << "," << e.button.y;
  EXPECT_NEAR(hit.y, world.y, 0.05) << step;
  e.type = SDL_MOUSEBUTTONUP;
  e.button.state = SDL_RELEASED;
  SDL_PushEvent(&e);
  app.Frame();
}

void ExpectScreenFollowsWindow(DesktopApp& app, const std::string& step) {
  Size real = RealWindowSize(app.window());
  Size out = OutputSize(app.window());
  Engine& engine = app.engine();
  // No high-density displays here: the output has the window's size.
  EXPECT_EQ(out, real) << step << ": the renderer draws a picture of another size than the window";
  EXPECT_EQ((Size{engine.ScreenWidth(), engine.ScreenHeight()}), out) << step;
  auto* fit = FindObjectOfType<ScreenFit>();
  ASSERT_NE(fit, nullptr);
  Rect visible = fit->Visible();
  EXPECT_NEAR(visible.w / visible.h, static_cast<float>(out.w) / static_cast<float>(out.h), 1e-3) << step;
  EXPECT_GE(visible.w + 1e-3, 160.0f / 9) << step;
  EXPECT_GE(visible.h + 1e-3, 10.0f) << step;
  // Near two corners and the middle, so neither a scale nor an offset slips through.
  Vec2 c{visible.x + visible.w / 2, visible.y + visible.h / 2};
  for (Vec2 f : {Vec2{0, 0}, Vec2{0.4f, 0.4f}, Vec2{-0.45f, -0.35f}})
    ExpectClickLands(app, {c.x + f.x * visible.w, c.y + f.y * visible.h, 0}, step);
}

void RunSizeSequence() {
  DesktopApp app;
  AppOptions o;
  o.scene = "Fit";
  o.vsync = false;
  o.dataDir = std::filesystem::temp_directory_path() / ("miniworlds-resize-" + std::to_string(getpid()));
  ASSERT_EQ(app.Open(o, [](Engine& e) { e.RegisterScene("Fit", BuildFitScene); }), 0);
  Settle(app);
  SDL_Rect display{};
  SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(app.window()), &display);
  Size windowed = RealWindowSize(app.window());
  EXPECT_EQ(windowed, (Size{1280, 720}));
  ExpectScreenFollowsWindow(app, "at start");

  PushKey(app.window(), SDLK_F11);
  Settle(app);
  EXPECT_EQ(RealWindowSize(app.window()), (Size{display.w, display.h})) << "F11 covers the display";
  ExpectScreenFollowsWindow(app, "after F11");

  PushKey(app.window(), SDLK_F11);
  Settle(app);
  EXPECT_EQ(RealWindowSize(app.window()), windowed) << "F11 again gives the window back";
  ExpectScreenFollowsWindow(app, "after F11 twice");

  SDL_SetWindowSize(app.window(), 900, 700);
  Settle(app);
  EXPECT_EQ(RealWindowSize(app.window()), (Size{900, 700}));
  ExpectScreenFollowsWindow(app, "after a resize to 900x700");

  PushKey(app.window(), SDLK_F11);
  Settle(app);
  ExpectScreenFollowsWindow(app, "after F11 from 900x700");
  PushKey(app.window(), SDLK_F11);
  Settle(app);
  EXPECT_EQ(RealWindowSize(app.window()), (Size{900, 700}));
  ExpectScreenFollowsWindow(app, "back at 900x700");
  app.Close();
}

TEST(DesktopResize, ScreenFitAndClicksFollowEverySizeChangeOnTheDummyDriver) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  RunSizeSequence();
}

TEST(DesktopResize, ScreenFitAndClicksFollowEverySizeChangeOnAnXServerWithoutWindowManager) {
  PrivateXServer x;
  if (!x.Start()) GTEST_SKIP() << "Xvfb is not installed";
  setenv("DISPLAY", x.Display().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  RunSizeSequence();
}

TEST(WindowMapping, ScalesWindowPointsToOutputPixelsWithTheOriginAtTheBottom) {
  struct Case {
    WindowMapping m;
    float x, y;
    Vec2 expected;
  } cases[] = {
      {{1280, 720, 1280, 720}, 0, 0, {0, 720}},
      {{1280, 720, 1280, 720}, 640, 360, {640, 360}},
      {{1280, 720, 1280, 720}, 1280, 720, {1280, 0}},
      // High density: twice as many pixels as points.
      {{1280, 720, 2560, 1440}, 100, 200, {200, 1040}},
      // A fractional scale, and an output of another shape than the window (never expected,
      // but each axis keeps its own scale).
      {{1000, 800, 1500, 1000}, 500, 200, {750, 750}},
  };
  for (const Case& c : cases) {
    Vec2 p = c.m.PointToScreen(c.x, c.y);
    EXPECT_NEAR(p.x, c.expected.x, 1e-3) << c.m.outputWidth << " " << c.x;
    EXPECT_NEAR(p.y, c.expected.y, 1e-3) << c.m.outputWidth << " " << c.y;
  }
  WindowMapping dense{1280, 720, 2560, 1440};
  Vec2 f = dense.FingerToScreen(0.25f, 0.75f);
  EXPECT_NEAR(f.x, 640, 1e-3);
  EXPECT_NEAR(f.y, 360, 1e-3);
}

}  // namespace
