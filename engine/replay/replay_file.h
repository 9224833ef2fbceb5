#pragma once
// A replay: what a run of the game depends on (seed, first scene, the data folder's files at the
// start, screen, languages, sensors, how it was launched) and, for every frame, the real time
// and the input the engine saw, with state hashes to check a replay against. The file format
// is described in docs/REPLAYS.md; Encode and Decode are its only readers and writers.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/frame_tap.h"
#include "engine/input/sensors.h"
#include "engine/replay/state_hash.h"

namespace engine {

inline constexpr uint32_t kReplayVersion = 1;

struct ReplayFile {
  std::string name;
  std::vector<uint8_t> bytes;
};

// A state hash as stored: the whole 64 bits and 16 bits of each part, enough to say which part
// drifted first.
struct StoredHash {
  uint64_t combined = 0;
  std::array<uint16_t, kStatePartCount> parts{};
  static StoredHash Of(const StateDigest& d);
};

struct ReplayFrame {
  double realSeconds = 1.0 / 60.0;
  uint32_t firstEvent = 0;  // into Replay::events
  uint32_t eventCount = 0;
  int32_t reading = -1;     // into Replay::readings when the sensors changed this frame
  int32_t hash = -1;        // into Replay::hashes when the state was hashed after this frame
};

struct Replay {
  // Header.
  std::string build;  // the program that recorded it, for people
  uint64_t seed = 1;
  std::string firstScene;
  int width = 1280, height = 720;
  std::string languages;  // "fr-CA,en"; empty: none
  SensorReading sensors;  // before the first scene
  std::vector<std::pair<std::string, std::string>> launch;  // how the game was set up (variant, world run...)
  std::vector<ReplayFile> dataFiles;  // the data folder at the start; none = empty folder
  uint32_t hashInterval = 1;          // frames between hashes (where hashes were kept)
  std::optional<StoredHash> startHash;  // after the first scene was built, before frame 1

  // Frames, 1 to frames.size().
  std::vector<ReplayFrame> frames;
  std::vector<InputEvent> events;
  std::vector<SensorReading> readings;
  std::vector<StoredHash> hashes;

  const std::string* Launch(const std::string& key) const;
};

std::vector<uint8_t> EncodeReplay(const Replay& replay);

struct ReplayDecode {
  std::optional<Replay> replay;
  std::string error;  // why it was refused: damaged, truncated, another version...
};
ReplayDecode DecodeReplay(const std::vector<uint8_t>& bytes);

// The 64-bit FNV-1a of the file's body that its trailer holds (docs/REPLAYS.md).
uint64_t ReplayChecksum(const uint8_t* bytes, size_t size);

bool WriteReplayFile(const std::string& path, const Replay& replay, std::string* error);
ReplayDecode ReadReplayFile(const std::string& path);

}  // namespace engine
