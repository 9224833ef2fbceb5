#pragma once
// For the scope of a test, the game's haptics go to a backend that records every call (one with
// amplitude control and a haptic engine, as on a recent phone).
#include <memory>

#include "engine/haptics/haptics.h"

namespace testsupport {

class RecordedHaptics {
 public:
  RecordedHaptics() : RecordedHaptics(std::make_unique<engine::RecordingHaptics>(true, true)) {}
  engine::RecordingHaptics* const calls;

 private:
  explicit RecordedHaptics(std::unique_ptr<engine::RecordingHaptics> backend)
      : calls(backend.get()), service_(std::move(backend)) {}
  engine::HapticsService service_;
};

}  // namespace testsupport
