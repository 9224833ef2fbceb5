/*
 * Builds a replay from the engine's frame callbacks. OnInput gathers events between frames,
 * OnFrameStart moves them into a new frame, OnSensors attaches a changed reading to it, and
 * OnFrameEnd hashes the state it left. inFrame_ ties these calls together, and full_ ends
 * recording for good. Hashes wait in recent_, apart from the frames, until Snapshot joins them
 * into a copy.
 */
#include "engine/replay/replay_recorder.h"

#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {
// Ten hours at 60 frames a second; a longer run stops recording rather than eat the memory.
constexpr size_t kMaxFrames = 10ul * 3600 * 60;

// Compares bits, not values: 0.0 and -0.0 count as different, and a NaN equals itself, so an
// unchanged NaN isn't stored again every frame.
bool SameReading(const SensorReading& a, const SensorReading& b) {
  auto bits = [](float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
  };
  const float fa[] = {a.rotationRate.x, a.rotationRate.y, a.rotationRate.z, a.attitude.x, a.attitude.y,
                      a.attitude.z,     a.attitude.w,     a.acceleration.x, a.acceleration.y, a.acceleration.z,
                      a.gravity.x,      a.gravity.y,      a.gravity.z};
  const float fb[] = {b.rotationRate.x, b.rotationRate.y, b.rotationRate.z, b.attitude.x, b.attitude.y,
                      b.attitude.z,     b.attitude.w,     b.acceleration.x, b.acceleration.y, b.acceleration.z,
                      b.gravity.x,      b.gravity.y,      b.gravity.z};
  for (size_t i = 0; i < std::size(fa); ++i)
    if (bits(fa[i]) != bits(fb[i])) return false;
  if (a.hasGyroscope != b.hasGyroscope || a.hasAccelerometer != b.hasAccelerometer) return false;
  if (a.simulated.has_value() != b.simulated.has_value()) return false;
  return !a.simulated || (bits(a.simulated->tilt) == bits(b.simulated->tilt) &&
                          bits(a.simulated->turn) == bits(b.simulated->turn));
}
}  // namespace

ReplayRecorder::ReplayRecorder(Engine& engine, Replay header, Settings settings)
    : engine_(&engine), replay_(std::move(header)), settings_(settings) {
  if (settings_.hashInterval == 0) settings_.hashInterval = 1;
  replay_.hashInterval = settings_.hashInterval;
  replay_.frames.clear();
  replay_.events.clear();
  replay_.readings.clear();
  replay_.hashes.clear();
  // The header's reading counts as already stored, so the first frame keeps one only if it
  // differs.
  last_ = replay_.sensors;
  engine.SetFrameTap(this);
}

ReplayRecorder::~ReplayRecorder() { Detach(); }

// Clears the tap only if it is still this recorder, leaving one set later in place. The engine
// must still exist on the first call; later calls do nothing.
void ReplayRecorder::Detach() {
  if (engine_ && engine_->Tap() == this) engine_->SetFrameTap(nullptr);
  engine_ = nullptr;
}

void ReplayRecorder::Started() {
  if (engine_) replay_.startHash = StoredHash::Of(ComputeStateHash(*engine_));
}

void ReplayRecorder::OnInput(const InputEvent& event) {
  // Made by the game itself inside a frame: a replay makes it again.
  if (inFrame_ || full_) return;
  pending_.push_back(event);
}

void ReplayRecorder::OnFrameStart(double realSeconds) {
  if (full_) return;
  // inFrame_ stays false from here on, so OnSensors and OnFrameEnd skip the later frames too.
  if (replay_.frames.size() >= kMaxFrames) {
    full_ = true;
    LogWarning("replay: the recording is full (" + std::to_string(kMaxFrames) + " frames); it stops here");
    return;
  }
  inFrame_ = true;
  ReplayFrame f;
  f.realSeconds = realSeconds;
  f.firstEvent = static_cast<uint32_t>(replay_.events.size());
  f.eventCount = static_cast<uint32_t>(pending_.size());
  replay_.events.insert(replay_.events.end(), pending_.begin(), pending_.end());
  pending_.clear();
  replay_.frames.push_back(f);
  // A NaN or infinite time would spoil the clock for good, and with it the age test in OnFrameEnd;
  // the frame still stores the time as given.
  if (std::isfinite(realSeconds) && realSeconds > 0) clock_ += realSeconds;
}

void ReplayRecorder::OnSensors(const SensorReading& reading) {
  if (!inFrame_ || SameReading(reading, last_)) return;
  last_ = reading;
  replay_.frames.back().reading = static_cast<int32_t>(replay_.readings.size());
  replay_.readings.push_back(reading);
}

void ReplayRecorder::OnFrameEnd() {
  if (!inFrame_) return;
  inFrame_ = false;
  uint32_t index = static_cast<uint32_t>(replay_.frames.size() - 1);
  // Counted from 1: an interval of 10 hashes frames 10 and 20, at indexes 9 and 19.
  if ((index + 1) % settings_.hashInterval != 0 || !engine_) return;
  recent_.push_back({index, clock_, StoredHash::Of(ComputeStateHash(*engine_))});
  // With 60 seconds kept and the clock at 100, hashes taken before 40 are dropped.
  if (settings_.keepHashesSeconds > 0)
    while (!recent_.empty() && recent_.front().at < clock_ - settings_.keepHashesSeconds) recent_.pop_front();
}

Replay ReplayRecorder::Snapshot() const {
  Replay r = replay_;
  // Hash indexes are given out only now, because dropping old entries from recent_ would shift
  // them; frames without a kept hash stay at -1.
  for (const Kept& k : recent_) {
    r.frames[k.frame].hash = static_cast<int32_t>(r.hashes.size());
    r.hashes.push_back(k.hash);
  }
  return r;
}

bool ReplayRecorder::Save(const std::string& path, std::string* error) const {
  return WriteReplayFile(path, Snapshot(), error);
}

}  // namespace engine
