#pragma once
// Everything a backend hands the engine, as the engine receives it: input events between
// frames, each frame's real time, the sensor reading of the frame. A replay recorder listens
// here, so a desktop window and a headless run are recorded (and replayed) the same way.
#include <cstdint>

#include "engine/input/sensors.h"

namespace engine {

struct InputEvent {
  enum class Kind : uint8_t {
    FingerDown = 1,
    FingerMove,
    FingerUp,
    CancelTouches,
    MouseMove,
    MouseButton,
    Key,
    ReleaseKeys,
    Focus,
    Pause,
    Resize,
  };
  static constexpr int kLastKind = static_cast<int>(Kind::Resize);
  Kind kind = Kind::FingerDown;
  int64_t id = 0;    // device finger, mouse button, key code, width
  float x = 0, y = 0;  // screen position
  int32_t value = 0;   // down (1) or up (0), focus, pause, height
};

class FrameTap {
 public:
  virtual ~FrameTap() = default;
  virtual void OnInput(const InputEvent& event) = 0;
  // Before anything of the frame, with the real time exactly as the backend gave it.
  virtual void OnFrameStart(double realSeconds) = 0;
  // Once the sensors have been read for the frame.
  virtual void OnSensors(const SensorReading& reading) = 0;
  // After the frame's safe point (destroys, scene load): the state the frame left.
  virtual void OnFrameEnd() = 0;
};

}  // namespace engine
