#pragma once
// Plays a replay headless, frame by frame: the recorded data folder, languages, sensors and
// seed, then each frame's input events and real time exactly as the engine saw them first.
// With verification every stored hash is compared with the state the frame leaves; the first
// frame that differs is reported with the parts of the state that differ.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/app.h"
#include "engine/replay/replay_file.h"

namespace engine {

struct ReplayDivergence {
  long frame = -1;  // 0: the start, before frame 1
  std::vector<std::string> parts;  // names of the parts that differ
  std::string Describe() const;
};

class ReplayPlayer {
 public:
  // `setup` is the game's own set-up (the same one the recording app ran); it may read the
  // replay's launch options, and hands services to `own` (they live as long as the player).
  using Own = std::function<void(std::unique_ptr<Subsystem>)>;
  using Setup = std::function<void(Engine& engine, const Replay& replay, const Own& own)>;
  ReplayPlayer(Replay replay, const Setup& setup);
  ~ReplayPlayer();
  ReplayPlayer(const ReplayPlayer&) = delete;
  ReplayPlayer& operator=(const ReplayPlayer&) = delete;

  // Plays the next frame; false once every frame has been played.
  bool Step();
  long Frame() const { return next_; }
  long FrameCount() const { return static_cast<long>(replay_.frames.size()); }
  // After the last Step (or at the start): the hash stored for that moment, compared.
  // Nothing when none was stored there or it matches.
  std::optional<ReplayDivergence> Check();
  // Plays to the end (or `until`), checking every stored hash; stops at the first divergence.
  std::optional<ReplayDivergence> PlayAndVerify(long until = -1);

  HeadlessApp& App() { return *app_; }
  const Replay& replay() const { return replay_; }

 private:
  void Apply(const InputEvent& e);
  Replay replay_;
  std::filesystem::path folder_;
  std::vector<std::unique_ptr<Subsystem>> owned_;  // outlive the app
  std::unique_ptr<HeadlessApp> app_;
  long next_ = 0;  // frames played
};

}  // namespace engine
