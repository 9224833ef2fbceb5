#pragma once
// Touches, mouse, keyboard and motion sensors as the game sees them during one frame.
// Screen positions are in pixels with the origin at the bottom-left corner, y up.
#include <SDL_keycode.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/frame_tap.h"
#include "engine/input/sensors.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

using Key = SDL_Keycode;
namespace Keys {
constexpr Key A = SDLK_a, B = SDLK_b, D = SDLK_d, Q = SDLK_q, S = SDLK_s, W = SDLK_w, Z = SDLK_z;
constexpr Key Escape = SDLK_ESCAPE, Space = SDLK_SPACE, Return = SDLK_RETURN, KeypadEnter = SDLK_KP_ENTER;
constexpr Key Left = SDLK_LEFT, Right = SDLK_RIGHT, Up = SDLK_UP, Down = SDLK_DOWN;
constexpr Key F1 = SDLK_F1, F2 = SDLK_F2, F3 = SDLK_F3, F11 = SDLK_F11, F12 = SDLK_F12;
}  // namespace Keys

// The input state of the frame, fed by a backend's events between frames.
class InputState {
 public:
  InputState();

  // Events, in the order the backend receives them. Finger ids of the device are mapped to
  // small numbers (the lowest free one) for as long as the finger is down.
  void FingerDown(int64_t deviceFinger, Vec2 position);
  void FingerMove(int64_t deviceFinger, Vec2 position);
  void FingerUp(int64_t deviceFinger, Vec2 position);
  void CancelAllTouches();
  void MouseMove(Vec2 position);
  void MouseButton(int button, bool down);
  void KeyEvent(Key key, bool down);
  void ReleaseAllKeys();

  // Turns the events since the last frame into this frame's state.
  void BeginFrame();

  const std::vector<Touch>& Touches() const { return touches_; }
  bool MouseDown(int b) const { return b >= 0 && b < 3 && mouseDown_[b]; }
  bool MouseHeld(int b) const { return b >= 0 && b < 3 && mouseHeld_[b]; }
  bool MouseUp(int b) const { return b >= 0 && b < 3 && mouseUp_[b]; }
  Vec2 MousePosition() const { return mousePosition_; }
  bool KeyHeld(Key k) const { return keysHeld_.count(k) > 0; }
  bool KeyDown(Key k) const { return keysDown_.count(k) > 0; }
  bool KeyUp(Key k) const { return keysUp_.count(k) > 0; }
  const std::set<Key>& HeldKeys() const { return keysHeld_; }

  SensorSource& Sensors() { return *sensors_; }
  const SensorSource& Sensors() const { return *sensors_; }
  void SetSensors(std::unique_ptr<SensorSource> sensors) { sensors_ = std::move(sensors); }

  // Events are reported to the tap as they arrive (set through Engine::SetFrameTap).
  void SetTap(FrameTap* tap) { tap_ = tap; }
  // Events made by the engine itself while this lives are not reported (they follow from one that was).
  class Quiet {
   public:
    explicit Quiet(InputState& s) : s_(s) { ++s_.quiet_; }
    ~Quiet() { --s_.quiet_; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

   private:
    InputState& s_;
  };

 private:
  struct FingerState {
    int id;
    Vec2 position;
    Vec2 lastReported;
    bool began = true;     // not yet reported as began
    bool up = false;       // lifted; reported as ended once began was reported
    bool canceled = false;
  };
  std::map<int64_t, FingerState> fingers_;
  // Lifted fingers whose device id came down again before their end was reported.
  std::vector<FingerState> lifted_;
  std::vector<Touch> touches_;
  Vec2 mousePosition_;
  bool mouseHeld_[3] = {};
  bool mouseDown_[3] = {};
  bool mouseUp_[3] = {};
  // Presses and releases since the last frame, in the order they came (true = press): one is
  // taken a frame, so a click inside one frame is not lost and a release followed by a quick
  // press is not read as a press then a release.
  std::deque<bool> mouseEdges_[3];
  bool rawHeld_[3] = {};
  std::set<Key> keysHeld_, keysDown_, keysUp_, pendingKeysDown_, pendingKeysUp_, rawKeys_;
  std::unique_ptr<SensorSource> sensors_;
  FrameTap* tap_ = nullptr;
  int quiet_ = 0;
  static void PushEdge(std::deque<bool>& edges, bool down);
  void Report(InputEvent::Kind kind, int64_t id = 0, Vec2 p = {}, int32_t value = 0) {
    if (tap_ && quiet_ == 0) tap_->OnInput({kind, id, p.x, p.y, value});
  }
};

// Static access for game code, on the running engine's input state.
class Input {
 public:
  static const std::vector<Touch>& Touches();
  static int TouchCount();
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 MousePosition();
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  static SensorSource& Sensors();
};

}  // namespace engine
