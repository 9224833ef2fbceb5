#include "engine/platform/web_app.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/storage/saved_file.h"

// EM_ASM blocks name their arguments $0, $1...: JavaScript, not C++ identifiers.
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

namespace engine {

namespace {

WebApp* g_app = nullptr;
constexpr size_t kFrameWindow = 600;  // ten seconds at 60 Hz

std::optional<double> Given(double v) {
  if (std::isnan(v)) return std::nullopt;
  return v;
}

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

std::string WebPageParameter(const char* name) {
  char value[256] = {};
  EM_ASM({
    var v = new URLSearchParams(location.search).get(UTF8ToString($0)) || "";
    stringToUTF8(v, $1, $2);
  }, name, value, static_cast<int>(sizeof value));
  return value;
}

WebApp* WebApp::Current() { return g_app; }

std::unique_ptr<SensorSource> WebApp::MakeSensors(Engine&) {
  auto sensors = std::make_unique<BrowserMotionSensors>();
  motion_ = sensors.get();
  return sensors;
}

int WebApp::Start(AppOptions& options, const GameSetup& setup) {
  // The browser paces the frames; a delay of ours would only block its thread.
  options.vsync = false;
  if (options.dataDir.empty()) options.dataDir = kWebDataFolder;
  // Written to memory first; the page copies the folder into IndexedDB after each save.
  SetSavedFileWrittenHook([](const std::filesystem::path& file) {
    EM_ASM({
      if (Module.persistData) Module.persistData(UTF8ToString($0));
    }, file.string().c_str());
  });
  if (int status = Open(options, setup); status != 0) return status;
  g_app = this;
  Log("motion sensors: none until the browser sends motion events");
  // Everything the page's script calls into is ready: it may start sending events.
  EM_ASM({
    if (Module.gameStarted) Module.gameStarted();
  });
  emscripten_set_main_loop_arg(&WebApp::Tick, this, 0, 0);
  return 0;
}

void WebApp::Tick(void* self) {
  auto* app = static_cast<WebApp*>(self);
  if (app->motion_) {
    app->motion_->SetScreenAngle(EM_ASM_DOUBLE({
      if (screen.orientation && typeof screen.orientation.angle == "number") return screen.orientation.angle;
      return typeof window.orientation == "number" ? window.orientation : 0;
    }));
  }
  // The page asks the player to turn a phone held upright; the game waits meanwhile.
  bool blocked = EM_ASM_INT({ return Module.gameBlocked ? 1 : 0; }) != 0;
  if (blocked != app->blocked_) {
    app->blocked_ = blocked;
    app->engine().SetPaused(blocked);
  }
  double start = Now();
  if (!app->Frame()) {
    emscripten_cancel_main_loop();
    app->Close();
    g_app = nullptr;
    EM_ASM({
      if (Module.gameStopped) Module.gameStopped();
    });
    return;
  }
  app->mostFingers_ = std::max(app->mostFingers_, engine::Input::TouchCount());
  float ms = static_cast<float>((Now() - start) * 1000.0);
  if (app->frameMs_.size() < kFrameWindow) app->frameMs_.push_back(ms);
  else app->frameMs_[static_cast<size_t>(app->frameCount_) % kFrameWindow] = ms;
  ++app->frameCount_;
}

double WebApp::FrameMilliseconds(double quantile) const {
  if (frameMs_.empty()) return 0;
  std::vector<float> sorted = frameMs_;
  std::sort(sorted.begin(), sorted.end());
  double q = std::clamp(std::isfinite(quantile) ? quantile : 0.5, 0.0, 1.0);
  return sorted[static_cast<size_t>(q * static_cast<double>(sorted.size() - 1))];
}

// ---------------------------------------------------------------- vibration

bool WebVibrationHaptics::Available() {
  return EM_ASM_INT({ return typeof navigator.vibrate == "function" ? 1 : 0; }) != 0;
}

void WebVibrationHaptics::Haptic(HapticType type) {
  if (int ms = HapticPulseMilliseconds(type); ms > 0) emscripten_vibrate(ms);
}

void WebVibrationHaptics::Vibrate(int milliseconds, int /*amplitude*/) { emscripten_vibrate(milliseconds); }

}  // namespace engine

// Called by the page's script. A missing value arrives as NaN.
extern "C" {

EMSCRIPTEN_KEEPALIVE void web_device_orientation(double alpha, double beta, double gamma) {
  using engine::Given;
  if (auto* app = engine::WebApp::Current(); app && app->Motion())
    app->Motion()->OnOrientation(Given(alpha), Given(beta), Given(gamma));
}

EMSCRIPTEN_KEEPALIVE void web_device_motion(double ax, double ay, double az, double rateAlpha, double rateBeta,
                                            double rateGamma) {
  using engine::Given;
  auto* app = engine::WebApp::Current();
  if (!app || !app->Motion()) return;
  std::optional<engine::Vec3> acceleration, rate;
  if (Given(ax) && Given(ay) && Given(az))
    acceleration = engine::Vec3{static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(az)};
  if (Given(rateAlpha) && Given(rateBeta) && Given(rateGamma))
    rate = engine::Vec3{static_cast<float>(rateAlpha), static_cast<float>(rateBeta), static_cast<float>(rateGamma)};
  app->Motion()->OnMotion(acceleration, rate);
}

EMSCRIPTEN_KEEPALIVE double web_frame_milliseconds(double quantile) {
  auto* app = engine::WebApp::Current();
  return app ? app->FrameMilliseconds(quantile) : 0;
}

// For scripts that drive the page (the browser test): the scene shown, and where an active
// object is ("x y width height angle": its screen pixel from the bottom-left through the main
// camera, the screen's size in pixels, its angle about z in degrees), or "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* web_scene() {
  static std::string name;
  auto* app = engine::WebApp::Current();
  name = app ? app->engine().ActiveSceneName() : "";
  return name.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* web_object(const char* name) {
  static std::string answer;
  answer.clear();
  auto* app = engine::WebApp::Current();
  engine::SceneObject* o = app && name ? app->engine().Find(name) : nullptr;
  engine::Camera* cam = engine::Camera::Main();
  if (!o || !cam) return answer.c_str();
  engine::Vec3 p = cam->WorldToScreenPoint(o->transform().Position());
  answer = std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(app->engine().ScreenWidth()) + " " +
           std::to_string(app->engine().ScreenHeight()) + " " + std::to_string(o->transform().EulerAngles().z);
  return answer.c_str();
}

// Every active object of that name: "width height" of the screen, then ";x y angle" each.
EMSCRIPTEN_KEEPALIVE const char* web_objects(const char* name) {
  static std::string answer;
  answer.clear();
  auto* app = engine::WebApp::Current();
  engine::Camera* cam = engine::Camera::Main();
  if (!app || !cam || !name) return answer.c_str();
  answer = std::to_string(app->engine().ScreenWidth()) + " " + std::to_string(app->engine().ScreenHeight());
  for (const auto& o : app->engine().Objects()) {
    if (o->DestroyRequested() || !o->ActiveInHierarchy() || o->Name() != name) continue;
    engine::Vec3 p = cam->WorldToScreenPoint(o->transform().Position());
    answer += ";" + std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(o->transform().EulerAngles().z);
  }
  return answer.c_str();
}

// The most fingers on the screen in one frame since the last call.
EMSCRIPTEN_KEEPALIVE int web_most_fingers() {
  auto* app = engine::WebApp::Current();
  return app ? app->TakeMostFingers() : 0;
}

EMSCRIPTEN_KEEPALIVE double web_frames() {
  auto* app = engine::WebApp::Current();
  return app ? static_cast<double>(app->Frames()) : 0;
}

}  // extern "C"
