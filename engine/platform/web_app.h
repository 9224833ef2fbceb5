#pragma once
// The game in a browser (WebAssembly): the desktop app's window, events and frame, driven by
// the browser's animation frames instead of a loop of our own, with the browser's motion
// sensors, vibration and lasting storage. Built only by Emscripten.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/haptics/haptics.h"
#include "engine/input/browser_motion.h"
#include "engine/platform/app.h"

namespace engine {

// Where the page mounts the browser's lasting storage (IndexedDB) before the program starts.
inline constexpr const char* kWebDataFolder = "/persistent";

// A parameter of the page's address ("?scene=Level29&lang=fr"), "" when absent: the browser's
// stand-in for the desktop's command line.
std::string WebPageParameter(const char* name);

class WebApp : public DesktopApp {
 public:
  // Opens the canvas and hands the frames to the browser; returns at once (0), or the exit
  // code when nothing could start. `options` is read during the call (the set-up may still
  // change it, as on the desktop), and made fit for a browser first.
  // The app must outlive main: the browser calls it later.
  int Start(AppOptions& options, const GameSetup& setup);

  // The time spent inside our frames (update and draw, not the browser's own work), in
  // milliseconds over the last frames: median and 95th percentile; 0 before any frame.
  double FrameMilliseconds(double quantile) const;
  long Frames() const { return frameCount_; }
  static WebApp* Current();
  BrowserMotionSensors* Motion() { return motion_; }
  int TakeMostFingers() { return std::exchange(mostFingers_, 0); }

 protected:
  std::unique_ptr<SensorSource> MakeSensors(Engine& engine) override;

 private:
  static void Tick(void* self);
  BrowserMotionSensors* motion_ = nullptr;
  std::vector<float> frameMs_;  // a ring of the last frames
  long frameCount_ = 0;
  bool blocked_ = false;
  int mostFingers_ = 0;
};

// navigator.vibrate: no amplitude, so every typed haptic is one pulse of its length.
class WebVibrationHaptics : public HapticsBackend {
 public:
  static bool Available();
  const char* Name() const override { return "browser vibration"; }
  void Haptic(HapticType type) override;
  void Vibrate(int milliseconds, int amplitude) override;
};

}  // namespace engine
