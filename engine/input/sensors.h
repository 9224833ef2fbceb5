#pragma once
// Motion sensors behind one seam: real device sensors, scripted values (headless tests), or a
// simulated device driven by keys or a game controller on the desktop.
#include <optional>

#include "engine/core/math.h"

namespace engine {

struct SensorReading {
  bool hasGyroscope = false;
  bool hasAccelerometer = false;
  Vec3 rotationRate;        // radians per second, device axes
  Quat attitude;            // device orientation
  Vec3 acceleration{0, 0, -1};  // in g; a phone lying flat reads (0, 0, -1)
  Vec3 gravity{0, 0, -1};

  // Present only on the desktop's simulated device: how far its keys or stick steer it right
  // now, in [-1, 1], negative to the left. The game scales these to the strength of its own
  // steering keys, which a physical turning rate cannot match for every controller at once.
  struct Steering {
    float tilt = 0;  // the device's lean, full tilt at +-1
    float turn = 0;  // the turn the gyroscope reports, full turn at +-1
  };
  std::optional<Steering> simulated;
};

class SensorSource {
 public:
  virtual ~SensorSource() = default;
  // Called once per frame before the game reads the values.
  virtual void Update(float /*unscaledDeltaTime*/) {}
  virtual const SensorReading& Reading() const = 0;
};

// Values set by a test or a script; nothing moves unless told to.
class ScriptedSensors : public SensorSource {
 public:
  const SensorReading& Reading() const override { return reading_; }
  SensorReading& Mutable() { return reading_; }

 private:
  SensorReading reading_;
};

}  // namespace engine
