// The replay file: what is written is read back exactly, and a damaged, truncated or
// other-version file is refused with a reason, never a crash; scene-runner turns a refusal into
// status 2 and a divergence into status 1.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "../support/run_command.h"
#include "engine/core/random.h"
#include "engine/replay/replay_file.h"

namespace {

using engine::InputEvent;
using engine::Replay;
using Kind = InputEvent::Kind;

// Every kind of event, a sensor change, a gap in the hashes, a data file.
Replay Sample() {
  // The values differ from field to field, so that a reader mixing up two fields or dropping one
  // shows up in the comparison.
  Replay r;
  r.build = "test";
  r.seed = 0xDEADBEEF12345ull;
  r.firstScene = "Level16";
  r.width = 800;
  r.height = 480;
  r.languages = "fr-CA,en";
  r.sensors.hasAccelerometer = true;
  r.sensors.gravity = {0, -1, 0};
  r.launch = {{"variant", "Hard"}, {"world-run", "1,3,3,0,0,3"}};
  r.dataFiles = {{"save.dat", {1, 2, 3, 0, 255}}};
  r.hashInterval = 2;
  r.startHash = engine::StoredHash{42, {}};
  // The order matters: frames refer to this list by start index and count. The first six events
  // belong to frame index 1, the last five to frame index 4.
  r.events = {{Kind::FingerDown, -7, 10.5f, 20, 0}, {Kind::FingerMove, -7, 11, 21, 0}, {Kind::FingerUp, -7, 12, 22, 0},
              {Kind::CancelTouches, 0, 0, 0, 0},    {Kind::MouseMove, 0, 3, 4, 0},      {Kind::MouseButton, 2, 0, 0, 1},
              {Kind::Key, 1073741904, 0, 0, 1},     {Kind::ReleaseKeys, 0, 0, 0, 0},    {Kind::Focus, 0, 0, 0, 0},
              {Kind::Pause, 0, 0, 0, 1},            {Kind::Resize, 1024, 0, 0, 600}};
  // Starts as a copy of the initial sensors, so just gravity and the simulated steering change in
  // the one later reading.
  engine::SensorReading tilted = r.sensors;
  tilted.gravity = {0.5f, -0.8f, 0};
  tilted.simulated = engine::SensorReading::Steering{0.25f, -1};
  r.readings = {tilted};
  for (uint32_t i = 0; i < 6; ++i) {
    engine::ReplayFrame f;
    // One longer frame among equal ones, so a format that kept a single frame time for the whole
    // run would fail.
    f.realSeconds = i == 3 ? 0.031 : 1.0 / 60;
    if (i == 1) f.firstEvent = 0, f.eventCount = 6;
    if (i == 4) f.firstEvent = 6, f.eventCount = 5;
    if (i == 2) f.reading = 0;
    if (i % 2 == 1) {
      // The index is taken before the push, so it names the entry about to be added: frames 1, 3
      // and 5 get hashes 0, 1 and 2, one every second frame as hashInterval says.
      f.hash = static_cast<int32_t>(r.hashes.size());
      engine::StoredHash h{0x1234567890ull * (i + 1), {}};
      h.parts[3] = static_cast<uint16_t>(i);
      r.hashes.push_back(h);
    }
    r.frames.push_back(f);
  }
  return r;
}

// Makes the checksum fit a changed body again. The last 16 bytes are the trailer: the sum covers
// what comes before it and is stored in its second half, lowest byte first, while the first 8
// trailer bytes stay as they were. The input needs at least 16 bytes, or the subtraction wraps
// around.
std::vector<uint8_t> Reseal(std::vector<uint8_t> bytes) {
  size_t body = bytes.size() - 16;
  uint64_t sum = engine::ReplayChecksum(bytes.data(), body);
  for (int i = 0; i < 8; ++i) bytes[body + 8 + static_cast<size_t>(i)] = static_cast<uint8_t>(sum >> (8 * i));
  return bytes;
}

TEST(ReplayFile, WhatIsWrittenIsReadBackExactly) {
  Replay r = Sample();
  std::vector<uint8_t> bytes = engine::EncodeReplay(r);
  engine::ReplayDecode d = engine::DecodeReplay(bytes);
  ASSERT_TRUE(d.replay) << d.error;
  const Replay& back = *d.replay;
  EXPECT_EQ(back.seed, r.seed);
  EXPECT_EQ(back.firstScene, r.firstScene);
  EXPECT_EQ(back.width, 800);
  EXPECT_EQ(back.languages, r.languages);
  EXPECT_EQ(back.launch, r.launch);
  ASSERT_EQ(back.dataFiles.size(), 1u);
  EXPECT_EQ(back.dataFiles[0].bytes, r.dataFiles[0].bytes);
  EXPECT_EQ(back.sensors.gravity.y, -1);
  EXPECT_TRUE(back.sensors.hasAccelerometer && !back.sensors.hasGyroscope);
  ASSERT_EQ(back.frames.size(), r.frames.size());
  for (size_t i = 0; i < r.frames.size(); ++i) {
    // Compared exactly, without a tolerance: a replay has to step with the very same doubles.
    EXPECT_EQ(back.frames[i].realSeconds, r.frames[i].realSeconds) << i;
    EXPECT_EQ(back.frames[i].eventCount, r.frames[i].eventCount) << i;
    // Only whether a frame has a reading or a hash is compared here, not its index; the byte
    // comparison at the end is stricter.
    EXPECT_EQ(back.frames[i].reading >= 0, r.frames[i].reading >= 0) << i;
    EXPECT_EQ(back.frames[i].hash >= 0, r.frames[i].hash >= 0) << i;
  }
  ASSERT_EQ(back.events.size(), r.events.size());
  for (size_t i = 0; i < r.events.size(); ++i) {
    const InputEvent &a = r.events[i], &b = back.events[i];
    EXPECT_TRUE(a.kind == b.kind && a.id == b.id && a.value == b.value) << "event " << i;
    // Relies on the order of Kind: positions are compared up to MouseMove, later kinds only by
    // kind, id and value.
    if (a.kind <= Kind::MouseMove) {
      EXPECT_TRUE(a.x == b.x && a.y == b.y) << "event " << i;
    }
  }
  ASSERT_EQ(back.readings.size(), 1u);
  ASSERT_TRUE(back.readings[0].simulated);
  EXPECT_EQ(back.readings[0].simulated->tilt, 0.25f);
  ASSERT_EQ(back.hashes.size(), 3u);
  EXPECT_EQ(back.hashes[2].combined, r.hashes[2].combined);
  EXPECT_EQ(back.hashes[2].parts, r.hashes[2].parts);
  ASSERT_TRUE(back.startHash);
  EXPECT_EQ(back.startHash->combined, 42u);
  // Written again, byte for byte the same.
  EXPECT_EQ(engine::EncodeReplay(back), bytes);
}

// Each case expects a fragment of its own message, so the test also fixes which check speaks first
// when several would fail.
TEST(ReplayFile, DamagedTruncatedAndOtherVersionFilesAreRefusedWithAReason) {
  const std::vector<uint8_t> good = engine::EncodeReplay(Sample());
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}, "not a replay"});
  cases.push_back({"text", {'h', 'e', 'l', 'l', 'o', '\n'}, "not a replay"});
  auto version = good;
  // The checksum no longer fits either, yet the message must name the version, so the version has
  // to be judged before the checksum.
  version[8] = 2;
  cases.push_back({"another version", version, "format version 2"});
  auto flipped = good;
  flipped[good.size() / 2] ^= 0x10;
  cases.push_back({"a flipped byte", flipped, "checksum"});
  cases.push_back({"cut short", {good.begin(), good.begin() + static_cast<long>(good.size()) - 5}, "truncated"});
  auto longer = good;
  // Too long is reported with the same word as too short, and again ahead of the stale checksum.
  longer.push_back(0);
  cases.push_back({"a byte too many", longer, "truncated"});
  // Sealed again after the damage: the body's own checks must catch it.
  auto frames = good;
  size_t at = good.size() - 16;
  // The two bytes go in just before the trailer, which moves back intact; Reseal then sums the
  // longer body.
  frames.insert(frames.begin() + static_cast<long>(at), {0, 0});
  cases.push_back({"bytes after the last frame", Reseal(frames), "after the last frame"});
  for (const Case& c : cases) {
    engine::ReplayDecode d = engine::DecodeReplay(c.bytes);
    EXPECT_FALSE(d.replay) << c.name;
    EXPECT_NE(d.error.find(c.reason), std::string::npos) << c.name << ": " << d.error;
  }
}

TEST(ReplayFile, NoCutNorResealedGarbageCrashesTheReader) {
  const std::vector<uint8_t> good = engine::EncodeReplay(Sample());
  // Tries every proper prefix, from no bytes at all to one byte short.
  for (size_t n = 0; n < good.size(); ++n) {
    engine::ReplayDecode d = engine::DecodeReplay({good.begin(), good.begin() + static_cast<long>(n)});
    ASSERT_FALSE(d.replay) << "cut at " << n;
    ASSERT_FALSE(d.error.empty()) << "cut at " << n;
  }
  // Every byte of the body changed in turn, the file sealed again so that the checksum passes:
  // whatever the parser then meets it refuses or reads, without reading past the end.
  engine::RandomSource random(9);
  int refused = 0;
  // Leaves the first and last 16 bytes alone. Written as a sum to keep the unsigned arithmetic
  // from wrapping; with 100 bytes, i would run from 16 to 83.
  for (size_t i = 16; i + 16 < good.size(); ++i) {
    for (int k = 0; k < 4; ++k) {
      auto bytes = good;
      bytes[i] = static_cast<uint8_t>(random.NextU64());
      engine::ReplayDecode d = engine::DecodeReplay(Reseal(bytes));
      // Acceptance is allowed, as a new value may be legal or even equal the old one. A refusal
      // must still start with "damaged" or mention the version.
      if (!d.replay) {
        ++refused;
        EXPECT_EQ(d.error.rfind("damaged", 0) == 0 || d.error.find("version") != std::string::npos, true) << d.error;
      }
    }
  }
  EXPECT_GT(refused, 0);
}

// The process id keeps test processes running at the same time from sharing files.
std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("miniworlds-replayfile-" + std::to_string(getpid()) + "-" + name))
      .string();
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // runner opens it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

TEST(ReplayCommand, RefusesWhatItCannotPlayWithStatus2AndADivergenceWithStatus1) {
  const std::string runner = MW_SCENE_RUNNER;
  // SDL's dummy drivers let the runner start on a machine without a display or sound device.
  const std::string env = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ";
  std::string recorded = TempPath("good.mwreplay");
  auto rec = testsupport::RunCommand(env + runner + " --scene EngineDemo --frames 90 --record " + recorded + " 2>&1");
  ASSERT_EQ(rec.exitCode, 0) << rec.out;
  auto ok = testsupport::RunCommand(env + runner + " --replay " + recorded + " --verify 2>/dev/null");
  EXPECT_EQ(ok.exitCode, 0) << ok.out;
  // Recording 90 frames gives 91 hashes, which fits one per frame plus the one taken at the start.
  // Standard error is dropped above, so this line has to come from standard output.
  EXPECT_NE(ok.out.find("verified: 91 state hashes match"), std::string::npos) << ok.out;

  engine::ReplayDecode d = engine::ReadReplayFile(recorded);
  ASSERT_TRUE(d.replay) << d.error;
  std::vector<uint8_t> good = engine::EncodeReplay(*d.replay);

  // A stored hash changed at frame 50: found there, with the part it belongs to.
  Replay wrong = *d.replay;
  // Index 49 is frame 50, as reported frames count from 1. Both the part and the combined value
  // are changed, so the stored hash differs as a whole and also says where.
  wrong.hashes[static_cast<size_t>(wrong.frames[49].hash)].parts[static_cast<size_t>(engine::StatePart::Physics)] ^= 1;
  wrong.hashes[static_cast<size_t>(wrong.frames[49].hash)].combined ^= 1;
  std::string diverging = TempPath("wrong.mwreplay");
  // Written through the normal writer, so the file is well formed and the runner gets as far as
  // comparing hashes, giving status 1 instead of 2.
  ASSERT_TRUE(engine::WriteReplayFile(diverging, wrong, nullptr));
  auto bad = testsupport::RunCommand(env + runner + " --replay " + diverging + " --verify 2>/dev/null");
  EXPECT_EQ(bad.exitCode, 1) << bad.out;
  EXPECT_NE(bad.out.find("diverges at frame 50: physics differs"), std::string::npos) << bad.out;

  std::vector<std::pair<std::string, std::vector<uint8_t>>> refused;
  // Needs a recording of at least 300 bytes; the later edits at 200 and 8 lie within that too.
  refused.emplace_back("cut.mwreplay", std::vector<uint8_t>(good.begin(), good.begin() + 300));
  auto flipped = good;
  // Not resealed, so the stored checksum no longer fits the body.
  flipped[200] ^= 1;
  refused.emplace_back("flipped.mwreplay", flipped);
  auto version = good;
  version[8] = 99;
  refused.emplace_back("v99.mwreplay", version);
  for (const auto& [name, bytes] : refused) {
    std::string path = TempPath(name);
    WriteBytes(path, bytes);
    // Standard error is merged in here, so the refusal is found whichever stream it is printed on.
    auto r = testsupport::RunCommand(env + runner + " --replay " + path + " --verify 2>&1");
    EXPECT_EQ(r.exitCode, 2) << name << ": " << r.out;
    EXPECT_NE(r.out.find("cannot play"), std::string::npos) << name << ": " << r.out;
    std::filesystem::remove(path);
  }
  // This path is never written: a file that cannot be opened must end with the same status as one
  // that cannot be decoded.
  auto missing = testsupport::RunCommand(env + runner + " --replay " + TempPath("none.mwreplay") + " 2>&1");
  EXPECT_EQ(missing.exitCode, 2) << missing.out;
  std::filesystem::remove(recorded);
  std::filesystem::remove(diverging);
}

}  // namespace
