#pragma once
// The two ways the game runs: in a desktop window, or headless (no display, fixed 1/60 s steps,
// scripted input, seeded randomness, pictures of chosen frames). Both run the same game code.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/sensors.h"
#include "engine/platform/fullscreen_switch.h"
#include "engine/platform/window_mapping.h"
#include "engine/replay/replay_recorder.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_system.h"

namespace engine {

class Camera;

struct AppOptions {
  std::string scene;          // first scene; empty = build index 0
  int width = 1280, height = 720;
  uint64_t seed = 0;          // 0 on the desktop = from the clock
  std::filesystem::path dataDir;  // empty = the platform's persistent folder (headless: a temp folder)
  std::string title = "Mini Worlds";
  long maxFrames = 0;         // desktop: stop after this many frames (0 = until closed)
  bool vsync = true;
  bool fullscreen = false;    // desktop: start in full screen

  // Replays (docs/REPLAYS.md). `record`: the whole run is recorded; with `recordFile` it is
  // written there when the app stops. `keepRecentReplay`: the desktop's F9 recording.
  bool record = false;
  std::string recordFile;
  bool keepRecentReplay = false;
  uint32_t replayHashInterval = kDefaultHashInterval;  // --hash-every
  // How the game set itself up before the first scene (variant, world run...), for the replay.
  std::vector<std::pair<std::string, std::string>> launch;
  std::string build;  // the program's name and version, written into replays
  // Headless: the sensors before the first scene (a replay's recorded device).
  std::optional<SensorReading> initialSensors;
};

// Registers the game's scenes, templates and layers, and creates its services. Called once,
// after the engine exists and before the first scene loads.
using GameSetup = std::function<void(Engine&)>;

// Things both backends share: SDL start-up, the engine, the renderer, the UI.
class AppBase {
 public:
  virtual ~AppBase();
  Engine& engine() { return *engine_; }
  RenderSystem* renderer() { return render_.get(); }
  // Services the game adds and wants to live as long as the app (audio...).
  void Own(std::unique_ptr<Subsystem> subsystem);
  // The recording of this run, when one was asked for.
  ReplayRecorder* Recorder() { return recorder_.get(); }
  // The seed the random source started from (the clock's on the desktop when none was given).
  uint64_t Seed() const { return seed_; }

 protected:
  AppBase() = default;
  using SensorMaker = std::function<std::unique_ptr<SensorSource>(Engine&)>;
  // Sensors go in before the set-up and the first scene: actors decide at creation whether
  // there is a gyroscope.
  void StartEngine(const AppOptions& options, const GameSetup& setup, const SensorMaker& sensors);
  void StopEngine();

  std::unique_ptr<Engine> engine_;
  std::unique_ptr<RenderSystem> render_;
  UISystem ui_;
  std::vector<std::unique_ptr<Subsystem>> owned_;
  std::unique_ptr<ReplayRecorder> recorder_;
  std::string recordFile_;
  uint64_t seed_ = 0;
};

class DesktopApp : public AppBase {
 public:
  ~DesktopApp() override;
  // Opens the window and runs until it is closed. Returns the process exit code.
  int Run(const AppOptions& options, const GameSetup& setup);

  // Run in steps, for tests: Open returns 0 when the window is up (else the exit code),
  // Frame handles the pending events and draws one frame (false once the app should stop).
  int Open(const AppOptions& options, const GameSetup& setup);
  bool Frame();
  void Close();
  SDL_Window* window() { return window_; }
  // Window points to the engine's screen pixels, with the sizes of this moment.
  WindowMapping Mapping() const;

 protected:
  // The motion sensors of this machine: SDL's, or the simulated device when it has none.
  virtual std::unique_ptr<SensorSource> MakeSensors(Engine& engine);
  bool Running() const { return running_; }

 private:
  void HandleEvent(const SDL_Event& e);
  // F9: the recording of the last minute into the data folder.
  void SaveRecentReplay();
  // A crash (fatal signal) writes the recording into the data folder before the process dies;
  // null stops that.
  static void KeepReplayOnCrash(ReplayRecorder* recorder);
  // The engine's screen is the renderer's output in pixels (larger than the window's size in
  // points on a high-density display); clicks are scaled from one to the other.
  void FollowOutputSize();
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  class SdlSensors* sensors_ = nullptr;
  std::unique_ptr<FullscreenSwitch> fullscreen_;
  bool running_ = true;
  bool sdlStarted_ = false;
  bool firstFrame_ = true;
  long frames_ = 0;
  long maxFrames_ = 0;
  bool vsync_ = true;
  double lastFrameTime_ = 0;
};

class HeadlessApp : public AppBase {
 public:
  HeadlessApp(const AppOptions& options, const GameSetup& setup);
  ~HeadlessApp() override;

  // Steps `frames` frames of exactly 1/60 s.
  void Step(int frames = 1);
  // One frame of `realSeconds` (odd frame times: 0, huge, negative, NaN).
  void StepWith(double realSeconds);
  // Steps until `done` answers true or `maxFrames` have passed; true when done.
  bool StepUntil(const std::function<bool()>& done, int maxFrames);
  // Draws the current state (as the last frame left it) and writes it as PNG.
  bool Screenshot(const std::filesystem::path& file);
  void Resize(int width, int height);

  // Scripted input, applied at the start of the next step. Screen points are pixels with the
  // origin at the bottom-left; world points go through the main camera.
  void TouchDown(int finger, Vec2 screen);
  void TouchMove(int finger, Vec2 screen);
  void TouchUp(int finger, Vec2 screen);
  Vec2 WorldToScreen(Vec3 world) const;
  // Through one camera's view (the main camera when null).
  Vec2 WorldToScreen(Vec3 world, const Camera* camera) const;
  void TouchDownWorld(int finger, Vec3 world) { TouchDown(finger, WorldToScreen(world)); }
  void TouchMoveWorld(int finger, Vec3 world) { TouchMove(finger, WorldToScreen(world)); }
  void TouchUpWorld(int finger, Vec3 world) { TouchUp(finger, WorldToScreen(world)); }
  // Down this step, up the next.
  void Tap(Vec2 screen);
  void TapWorld(Vec3 world) { Tap(WorldToScreen(world)); }
  void MouseMove(Vec2 screen);
  void MouseButton(bool down);
  void Key(Key key, bool down);
  ScriptedSensors& Sensors() { return *sensors_; }

 private:
  void MakeRenderer(int width, int height);
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  ScriptedSensors* sensors_ = nullptr;
  std::vector<std::function<void()>> nextStep_;
};

}  // namespace engine
