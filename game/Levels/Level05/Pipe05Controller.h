#pragma once
// A pair of sticks of "Control the bamboo sticks": an upper and a lower stick with the gap
// between them at the object's own position. Tilting moves the pair up or down (an inverted,
// red pair the other way), within [minimumY, maximumY]. Only the first pair of a game flashes
// in and ticks the haptics as it moves.
#include "engine/core/object.h"
#include "game/Controllers/GyroscopeController2.h"

namespace game {

class Pipe05Controller : public GyroscopeController2 {
 public:
  bool EnableVibration = false;
  float minimumY = -19;
  float maximumY = 17;
  bool IsInversed = false;
  engine::Ref<SceneObject> PipeUp, PipeBottom;  // set in the template

  // Units a second per step of tilt, without a gyroscope.
  static constexpr float kNoGyroSpeed = 2.2f;
  // Units moved between two haptic ticks of the vibrating pair.
  static constexpr float kVibrationStep = 0.5f;

  float GetSmoothingValue() override { return 0.01f; }
  float GetClampValue() override { return 40; }

  void SetupAwake() override;
  void CustomStart() override;
  void CustomUpdate() override;

  // -1 down, 0 still, 1 up: what the tilt asks of this pair this frame.
  int Steering();
  bool HasMoved() const { return _moved; }

 private:
  bool _moved = false;
};

}  // namespace game
