#pragma once
// One-pole low-pass filter for sensor samples taken at uneven intervals: the weight of the old
// value decays with the time since the previous sample, so the smoothing does not depend on
// the frame rate.

namespace game {

class LowPassFilter {
 public:
  float filteredValue = 0;
  float tau = 0;  // time constant, seconds
  int iteration = 0;

  explicit LowPassFilter(float timeConstant) : tau(timeConstant) {}

  // The filtered value after a sample `raw` taken `h` seconds after the previous one. The first
  // sample (after construction or Reset) is taken as it is. A sample that is not a number is
  // not taken (it would stick for good).
  float NextStep(float h, float raw);
  void Reset() { iteration = 0; }
};

}  // namespace game
