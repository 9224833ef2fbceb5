/*
 * Starts, runs and stops the engine in two ways: in an SDL window that follows real time, or
 * without a display, where the caller drives each frame. StartEngine and StopEngine hold the
 * shared part, and both depend on their order: seed, data folder, sensors and recorder come before
 * the game's setup and first scene, and the engine goes before the services and pictures it uses.
 * The desktop side loops over Frame, which passes SDL events to the input state, updates, draws
 * and paces. The headless side updates on Step and draws only for a screenshot. Both destroy their
 * SDL renderer after StopEngine.
 */
#include "engine/platform/app.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <unistd.h>

#include "engine/core/locale.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/desktop_tilt.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/fullscreen_switch.h"
#include "engine/platform/sdl_sensors.h"
#include "engine/replay/data_folder.h"
#include "engine/replay/saved_digest.h"
#include "engine/storage/persistent_data.h"

namespace engine {

// ---------------------------------------------------------------- shared

AppBase::~AppBase() { StopEngine(); }

// Registration happens only here, so the engine must already exist, as it does during the game's
// setup. The engine gets a bare pointer; owned_ keeps the object alive until StopEngine has
// destroyed the engine.
void AppBase::Own(std::unique_ptr<Subsystem> subsystem) {
  if (engine_) engine_->AddSubsystem(subsystem.get());
  owned_.push_back(std::move(subsystem));
}

// The steps build on each other: the replay header copies the seed, screen size, sensor reading
// and data files, so these are settled first, and it is filled before setup or a scene can change
// them. The recorder learns the first scene's name before the load and is told Started after it.
void AppBase::StartEngine(const AppOptions& options, const GameSetup& setup, const SensorMaker& sensors) {
  engine_ = std::make_unique<Engine>();
  engine_->SetScreenSize(options.width, options.height);
  // ui_ is a plain member declared after engine_, so it would be destroyed before it. The engine
  // must therefore be gone by then, which the StopEngine call in the destructor ensures.
  engine_->AddSubsystem(&ui_);
  // 0 stands for "no seed given". The clock value gets its lowest bit set, so it can never become
  // 0 itself: a reading of 4000 gives 4001.
  seed_ = options.seed;
  // The desktop's only clock-drawn value; a replay records the seed it became.
  if (seed_ == 0) seed_ = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) | 1;
  Random().Seed(seed_);
  if (!options.dataDir.empty()) SetPersistentDataPath(options.dataDir);
  ResetSavedFilesDigest();
  if (sensors) engine_->input().SetSensors(sensors(*engine_));
  // Either option creates a recorder. Whether a file is written at the end depends on recordFile_
  // alone, which StopEngine checks.
  if (options.record || options.keepRecentReplay) {
    Replay header;
    header.build = options.build;
    header.seed = seed_;
    header.width = engine_->ScreenWidth();
    header.height = engine_->ScreenHeight();
    header.languages = LocalesCode(PreferredLocales());
    header.sensors = engine_->input().Sensors().Reading();
    header.launch = options.launch;
    header.dataFiles = ReadDataFolder(PersistentDataPath());
    ReplayRecorder::Settings settings;
    settings.hashInterval = options.replayHashInterval;
    // The window keeps the hashes of the last minute; a recording asked for keeps them all.
    if (!options.record) settings.keepHashesSeconds = 60;
    recorder_ = std::make_unique<ReplayRecorder>(*engine_, std::move(header), settings);
    recordFile_ = options.recordFile;
  }
  engine_->OnSceneLoaded([](const std::string& name) { LogEvent("scene loaded: " + name); });
  if (setup) setup(*engine_);
  // Asked for after setup, because setup is what registers the scenes. A missing or unknown scene
  // is logged but does not stop the start: the app goes on without it.
  std::string first = options.scene.empty() ? engine_->SceneName(0) : options.scene;
  if (recorder_) recorder_->SetFirstScene(first);
  if (first.empty()) {
    LogError("no scene registered");
  } else if (!engine_->LoadSceneNow(first)) {
    LogError("unknown scene '" + first + "'");
  }
  if (recorder_) recorder_->Started();
}

// Runs once per start: a second call finds engine_ null and returns. The destructors count on
// that, since Close or ~HeadlessApp has already called it when ~AppBase does so again.
void AppBase::StopEngine() {
  if (!engine_) return;
  if (recorder_) {
    // The recorder was built on a reference to the engine, so it is detached while the engine
    // still exists.
    recorder_->Detach();
    if (!recordFile_.empty()) {
      std::string error;
      if (recorder_->Save(recordFile_, &error))
        Log("replay written: " + recordFile_ + " (" + std::to_string(recorder_->Frames()) + " frames)");
      else
        LogError("replay: " + error);
    }
  }
  // The world goes first: its components may still talk to the services.
  engine_.reset();
  // Services go in reverse order of their arrival, so one that uses an earlier service can still
  // reach it while it shuts down. Clearing the vector alone would not promise that order.
  for (auto it = owned_.rbegin(); it != owned_.rend(); ++it) it->reset();
  owned_.clear();
  // SDL_DestroyRenderer frees the textures made with it, so the render system and the cached
  // pictures let go first. Callers destroy the SDL renderer only after this method.
  render_.reset();
  Fonts::Shutdown();
  Sprites::Clear();
  Images::Clear();
}

// ---------------------------------------------------------------- desktop

namespace {

// SDL falls back to drivers that show nothing when it finds no display server; the game would
// then run unseen, at full speed, for ever. Those drivers only count when asked for by name.
bool InvisibleDriverChosenByItself() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  std::string name = driver;
  if (name != "offscreen" && name != "dummy" && name != "evdev") return false;
  const char* env = std::getenv("SDL_VIDEODRIVER");
  const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // An empty variable or hint counts as no choice. With "dummy" running and neither set, the
  // answer is true; with SDL_VIDEODRIVER=dummy it is false and the game may run unseen.
  return !(env && *env) && !(hint && *hint);
}

}  // namespace

// The window and renderer belong to this class, so they are released here, with the engine stopped
// before them; ~AppBase would come too late for that order.
DesktopApp::~DesktopApp() { Close(); }

int DesktopApp::Run(const AppOptions& options, const GameSetup& setup) {
  if (int status = Open(options, setup); status != 0) return status;
  while (Frame()) {
  }
  Close();
  return 0;
}

// Acquires SDL, window, renderer, render system and engine in that order. A failure after SDL_Init
// goes through Close, which releases just what exists so far, so the caller has nothing to undo.
int DesktopApp::Open(const AppOptions& options, const GameSetup& setup) {
  // Mouse input must not appear as touches as well. Touches do produce mouse events, marked with
  // SDL_TOUCH_MOUSEID, and HandleEvent drops those because it handles the fingers themselves.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0) {
    LogError(std::string("cannot start SDL: ") + SDL_GetError());
    return 1;
  }
  sdlStarted_ = true;
  if (InvisibleDriverChosenByItself()) {
    LogError("no display was found: neither an X server (DISPLAY) nor a Wayland compositor (WAYLAND_DISPLAY) "
             "answered. Start the game inside a desktop session, or set SDL_VIDEODRIVER=dummy to run it unseen.");
    Close();
    return 1;
  }
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    LogError(std::string("cannot open a window: ") + SDL_GetError());
    Close();
    return 1;
  }
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdlRenderer_) {
    LogError(std::string("cannot create a renderer: ") + SDL_GetError());
    Close();
    return 1;
  }
  fullscreen_ = std::make_unique<FullscreenSwitch>(window_);
  if (options.fullscreen) fullscreen_->Set(true);
  render_ = std::make_unique<RenderSystem>(sdlRenderer_);
  render_->AddDebugLines([](const DebugLineSink& sink) { Physics2D::ForEachDebugLine(sink); });
  // A machine without motion sensors of its own gets the simulated device.
  StartEngine(options, setup, [&](Engine& e) { return MakeSensors(e); });
  // The engine started with the size from the options, but the output can be larger: a 1280x720
  // window on a display of double density has 2560x1440 pixels.
  FollowOutputSize();
  if (recorder_) KeepReplayOnCrash(recorder_.get());
  running_ = true;
  firstFrame_ = true;
  frames_ = 0;
  maxFrames_ = options.maxFrames;
  vsync_ = options.vsync;
  // Taken last, so that the time spent on loading the first scene does not count towards the first
  // frame's dt.
  lastFrameTime_ = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  return 0;
}

// The engine owns the returned source; sensors_ is only a borrowed pointer for controller events.
// It stays null with the simulated device, so its users must test it.
std::unique_ptr<SensorSource> DesktopApp::MakeSensors(Engine& e) {
  if (DesktopTiltSensors::DeviceHasMotionSensors()) {
    auto sensors = std::make_unique<SdlSensors>();
    sensors_ = sensors.get();
    return sensors;
  }
  return std::make_unique<DesktopTiltSensors>(e.input());
}

// The stop conditions are read at the top only, so a quit event still lets its own frame finish
// and the next call returns false. With maxFrames_ 3, three calls draw and the fourth, finding
// frames_ at 3, stops.
bool DesktopApp::Frame() {
  if (!engine_ || !running_ || engine_->QuitRequested() || (maxFrames_ > 0 && frames_ >= maxFrames_)) return false;
  ++frames_;
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  // Every frame, not only on a resize event: the output may change size without one (a move
  // to a display of another density), and the layout must never lag behind the picture.
  FollowOutputSize();
  auto frameStart = std::chrono::steady_clock::now();
  double now = std::chrono::duration<double>(frameStart.time_since_epoch()).count();
  // Measured from frame start to frame start, so the waits for vsync and in SDL_Delay during the
  // previous frame are part of it.
  double dt = now - lastFrameTime_;
  lastFrameTime_ = now;
  // Applied each frame because the game may change the timeout while it runs.
  if (ScreenSleep::Timeout() == ScreenSleep::NeverSleep) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
  engine_->UpdateFrame(dt);
  render_->Render();
  SDL_RenderPresent(sdlRenderer_);
  if (firstFrame_) {
    Log("first frame presented");
    firstFrame_ = false;
  }
  engine_->EndFrame();
  // Vsync paces most displays; the target frame rate caps the rest.
  int fps = Time::TargetFrameRate();
  if (fps > 0 && vsync_) {
    // At 30 frames a second the budget is 33.3 ms; after 10 ms of work the delay is 23 ms, the
    // fraction cut off. With less than 2 ms left it does not sleep, as a delay may overrun by
    // about that much.
    double budget = 1.0 / fps;
    double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count();
    if (spent < budget - 0.002) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
  }
  return true;
}

// Can follow a failed Open, a finished Run or an earlier Close, since each resource is tested and
// then cleared. Crash saving is switched off first, so that a signal during the teardown cannot
// reach a recorder that is being taken apart.
void DesktopApp::Close() {
  KeepReplayOnCrash(nullptr);
  StopEngine();
  sensors_ = nullptr;
  fullscreen_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  sdlRenderer_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (sdlStarted_) SDL_Quit();
  sdlStarted_ = false;
}

WindowMapping DesktopApp::Mapping() const {
  WindowMapping m;
  SDL_GetWindowSize(window_, &m.windowWidth, &m.windowHeight);
  SDL_GetRendererOutputSize(sdlRenderer_, &m.outputWidth, &m.outputHeight);
  return m;
}

// A failed query or an empty output leaves the last valid size in force, so the layout never has
// to work with a width or height of 0.
void DesktopApp::FollowOutputSize() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(sdlRenderer_, &w, &h) == 0 && w > 0 && h > 0) engine_->SetScreenSize(w, h);
}

void DesktopApp::HandleEvent(const SDL_Event& e) {
  InputState& in = engine_->input();
  // Positions are scaled with the sizes of this moment, and the engine's screen is brought to
  // the same output first, so a click lands where the picture it answers was drawn.
  auto mapping = [&] {
    FollowOutputSize();
    return Mapping();
  };
  switch (e.type) {
    case SDL_QUIT: running_ = false; break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED ||
          e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
        FollowOutputSize();
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_->SetFocus(true);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // A key may be let go while another window has the focus, so none may stay held in the
        // game.
        in.ReleaseAllKeys();
        engine_->SetFocus(false);
      }
      break;
    case SDL_KEYDOWN:
      // Only the first press counts. Repeats would make a held F11 or F3 switch back and forth.
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_F11) {
        fullscreen_->Toggle();
        FollowOutputSize();
        break;
      }
      if (e.key.keysym.sym == SDLK_F3) {
        render_->SetDebugLinesEnabled(!render_->DebugLinesEnabled());
        break;
      }
      if (e.key.keysym.sym == SDLK_F9) {
        SaveRecentReplay();
        break;
      }
      in.KeyEvent(e.key.keysym.sym, true);
      break;
    case SDL_KEYUP:
      // The app's own keys never reached the game.
      if (e.key.keysym.sym == SDLK_F3 || e.key.keysym.sym == SDLK_F9 || e.key.keysym.sym == SDLK_F11) break;
      in.KeyEvent(e.key.keysym.sym, false);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        in.MouseMove(mapping().PointToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;  // a touch screen reports touches itself
      // The pointer is moved first, so the click acts at the event's own position and not where
      // the last motion event left it.
      in.MouseMove(mapping().PointToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      // Left is 0 and right is 1; the middle button and any side buttons all arrive as 2.
      in.MouseButton(e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2,
                     e.type == SDL_MOUSEBUTTONDOWN);
      break;
    // SDL gives finger positions as fractions of the window, not as points like the mouse: 0.5,
    // 0.5 is its middle. Hence the different conversion.
    case SDL_FINGERDOWN: in.FingerDown(e.tfinger.fingerId, mapping().FingerToScreen(e.tfinger.x, e.tfinger.y)); break;
    case SDL_FINGERMOTION: in.FingerMove(e.tfinger.fingerId, mapping().FingerToScreen(e.tfinger.x, e.tfinger.y)); break;
    case SDL_FINGERUP: in.FingerUp(e.tfinger.fingerId, mapping().FingerToScreen(e.tfinger.x, e.tfinger.y)); break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
      if (sensors_) sensors_->RefreshControllers();
      break;
    case SDL_APP_WILLENTERBACKGROUND: engine_->SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: engine_->SetPaused(false); break;
    default: break;
  }
}

namespace {

// A signal handler receives nothing but the signal number, so what it needs lives in globals. One
// recorder at a time can be kept this way.
ReplayRecorder* g_crashRecorder = nullptr;
std::string g_crashFile;
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};

// A second fault of another kind during the save enters here again, finds inside set and goes
// straight to the default action instead of saving once more.
void WriteCrashReplay(int sig) {
  // Best effort, from a signal handler: the process is lost anyway, and the run up to the
  // fault is what makes it reproducible. The default action follows (core, exit status).
  static volatile std::sig_atomic_t inside = 0;
  if (!inside && g_crashRecorder) {
    inside = 1;
    alarm(5);  // a fault inside the allocator could make the save hang: end it all the same
    const char* head = "crash: the replay of this run is written to ";
    if (g_crashRecorder->Save(g_crashFile, nullptr)) {
      // Plain write can be called from a signal handler, unlike stdio. The message appears only
      // when the save succeeded.
      ssize_t ignored = write(STDERR_FILENO, head, std::strlen(head));
      ignored = write(STDERR_FILENO, g_crashFile.c_str(), g_crashFile.size());
      ignored = write(STDERR_FILENO, "\n", 1);
      (void)ignored;
    }
  }
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

}  // namespace

// The recorder and file name are in place before the handlers are installed, since a signal may
// arrive right after. Null gives the signals back their default action.
void DesktopApp::KeepReplayOnCrash(ReplayRecorder* recorder) {
#if defined(__SANITIZE_ADDRESS__)
  (void)recorder;  // the sanitizer's own report matters more
#else
  g_crashRecorder = recorder;
  if (!recorder) {
    for (int sig : kCrashSignals) std::signal(sig, SIG_DFL);
    return;
  }
  // The name is composed now to spare the handler that work, so the stamp tells when the recording
  // was registered, not when the crash happened.
  std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
  g_crashFile = (PersistentDataPath() / (std::string("crash-") + stamp + kReplayExtension)).string();
  for (int sig : kCrashSignals) std::signal(sig, WriteCrashReplay);
#endif
}

void DesktopApp::SaveRecentReplay() {
  if (!recorder_) {
    LogWarning("replay: this run keeps no recording (F9 needs the window's recording)");
    return;
  }
  std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
  // The frame count keeps two saves within the same second apart, as long as a frame was run
  // between them.
  std::filesystem::path file = PersistentDataPath() / (std::string("replay-") + stamp + "-" +
                                                       std::to_string(recorder_->Frames()) + kReplayExtension);
  std::string error;
  if (recorder_->Save(file.string(), &error))
    Log("replay of the last minute written: " + file.string());
  else
    LogError("replay: " + error);
}

// ---------------------------------------------------------------- headless

HeadlessApp::HeadlessApp(const AppOptions& options, const GameSetup& setup) {
  // No display and no sound card are needed.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  // The final 0 leaves a value already in the environment alone, so a caller can still choose
  // another driver.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Let Ctrl-C and `timeout` stop a headless run; SDL would turn them into a quit event nobody reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Video is not started, because drawing goes to a surface in memory. A constructor has no status
  // to return, so a failure is only logged.
  if (SDL_Init(SDL_INIT_EVENTS) != 0) LogError(std::string("SDL start-up: ") + SDL_GetError());
  MakeRenderer(options.width, options.height);
  AppOptions opts = options;
  if (opts.seed == 0) opts.seed = 1;  // headless runs always replay
  if (opts.dataDir.empty()) {
    // A fresh folder per app: a later app in the same process must not see an earlier one's saves.
    static int serial = 0;
    // The process id separates runs that go on at the same time, the serial number the apps within
    // one run. Ids are reused, so a leftover folder of that name is emptied first.
    auto dir = std::filesystem::temp_directory_path() /
               ("miniworlds-headless-" + std::to_string(static_cast<long>(getpid())) + "-" + std::to_string(++serial));
    std::error_code removeError;
    std::filesystem::remove_all(dir, removeError);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    opts.dataDir = dir;
  }
  // The initial reading is filled in before the source is handed over, so the replay header and
  // the first scene already see it. The engine owns the source; sensors_ is borrowed.
  StartEngine(opts, setup, [&](Engine&) -> std::unique_ptr<SensorSource> {
    auto sensors = std::make_unique<ScriptedSensors>();
    if (opts.initialSensors) sensors->Mutable() = *opts.initialSensors;
    sensors_ = sensors.get();
    return sensors;
  });
}

HeadlessApp::~HeadlessApp() {
  StopEngine();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (surface_) SDL_FreeSurface(surface_);
  SDL_Quit();
}

// A software renderer is bound to its surface, so a new size needs both anew. The old ones go in
// order of use: render system, textures, renderer, surface. A pointer from renderer() is therefore
// stale after each Resize. If creation fails, sdlRenderer_ stays null and Screenshot answers
// false.
void HeadlessApp::MakeRenderer(int width, int height) {
  render_.reset();
  Images::ReleaseAllTextures();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  sdlRenderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  if (!sdlRenderer_) LogError(std::string("no software renderer: ") + SDL_GetError());
  render_ = std::make_unique<RenderSystem>(sdlRenderer_);
}

void HeadlessApp::Resize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  MakeRenderer(width, height);
  engine_->SetScreenSize(width, height);
}

void HeadlessApp::Step(int frames) {
  for (int i = 0; i < frames; ++i) StepWith(1.0 / 60.0);
}

// Actions queued for the next step run after this frame has ended, so the following one sees them.
// The list is swapped out first, so an action that queues another does not change the list being
// walked.
void HeadlessApp::StepWith(double realSeconds) {
  engine_->UpdateFrame(realSeconds);
  engine_->EndFrame();
  std::vector<std::function<void()>> later;
  later.swap(nextStep_);
  for (auto& f : later) f();
}

// The condition is tested before each step and once more after the last, so a run of 0 frames
// still answers for the present state.
bool HeadlessApp::StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Step();
  }
  return done();
}

// Steps never draw, so the picture is rendered here on demand.
bool HeadlessApp::Screenshot(const std::filesystem::path& file) {
  if (!sdlRenderer_) return false;
  render_->Render();
  SDL_RenderPresent(sdlRenderer_);
  return render_->SaveScreenshot(file);
}

Vec2 HeadlessApp::WorldToScreen(Vec3 world) const { return WorldToScreen(world, nullptr); }

// Without any camera the world's x and y pass through as pixels: (3, 2, 5) gives (3, 2).
Vec2 HeadlessApp::WorldToScreen(Vec3 world, const Camera* camera) const {
  const Camera* cam = camera ? camera : Camera::Main();
  if (!cam) return world.xy();
  return cam->WorldToScreenPoint(world).xy();
}

void HeadlessApp::TouchDown(int finger, Vec2 screen) { engine_->input().FingerDown(finger, screen); }
void HeadlessApp::TouchMove(int finger, Vec2 screen) { engine_->input().FingerMove(finger, screen); }
void HeadlessApp::TouchUp(int finger, Vec2 screen) { engine_->input().FingerUp(finger, screen); }
// Each tap takes a fresh finger number from 1000 up, so overlapping taps stay distinct and do not
// clash with the small numbers a script uses for its own fingers.
void HeadlessApp::Tap(Vec2 screen) {
  static int next = 1000;
  int finger = next++;
  TouchDown(finger, screen);
  nextStep_.push_back([this, finger, screen] { TouchUp(finger, screen); });
}
void HeadlessApp::MouseMove(Vec2 screen) { engine_->input().MouseMove(screen); }
void HeadlessApp::MouseButton(bool down) { engine_->input().MouseButton(0, down); }
void HeadlessApp::Key(engine::Key key, bool down) { engine_->input().KeyEvent(key, down); }

}  // namespace engine
