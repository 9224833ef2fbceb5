#pragma once
// Records a run as it happens, at the engine's input boundary (FrameTap): every frame's real
// time, its input events and sensor changes, and the state hash the frame left. Either the whole
// run (game --record, scene-runner --record, the soak) or, in the desktop window, hashes for the
// last minute only: the input of the whole run is always kept (a replay can only start where
// the run started, and it costs a few bytes a frame), the hashes, which are most of a file,
// only for the window that F9 is about.
#include <deque>
#include <string>
#include <utility>

#include "engine/input/frame_tap.h"
#include "engine/replay/replay_file.h"

namespace engine {

class Engine;

class ReplayRecorder : public FrameTap {
 public:
  struct Settings {
    uint32_t hashInterval = 1;      // hash after every Nth frame
    double keepHashesSeconds = 0;   // 0: every hash; else only those of the last so many seconds
  };

  // `header` holds what the run depends on (seed, first scene, files...). Attaches to `engine`.
  ReplayRecorder(Engine& engine, Replay header, Settings settings);
  ~ReplayRecorder() override;
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  void SetFirstScene(std::string scene) { replay_.firstScene = std::move(scene); }
  // How the program set the game up, once it knows (launch options, docs/REPLAYS.md).
  void SetLaunch(std::vector<std::pair<std::string, std::string>> launch) { replay_.launch = std::move(launch); }
  // The first scene is built: its state is the replay's start hash.
  void Started();
  // Stops listening; what was recorded stays.
  void Detach();

  // The run so far as a replay.
  Replay Snapshot() const;
  bool Save(const std::string& path, std::string* error) const;
  long Frames() const { return static_cast<long>(replay_.frames.size()); }

  void OnInput(const InputEvent& event) override;
  void OnFrameStart(double realSeconds) override;
  void OnSensors(const SensorReading& reading) override;
  void OnFrameEnd() override;

 private:
  Engine* engine_;
  Replay replay_;  // hashes live in recent_ instead
  Settings settings_;
  std::vector<InputEvent> pending_;
  SensorReading last_;
  bool inFrame_ = false;
  bool full_ = false;
  double clock_ = 0;
  struct Kept {
    uint32_t frame;  // index into frames
    double at;       // real time at its end
    StoredHash hash;
  };
  std::deque<Kept> recent_;
};

}  // namespace engine
