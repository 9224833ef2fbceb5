/*
 * Turns a replay into bytes and back, and moves those bytes to and from disk. The layout is a
 * 16-byte header, a body of fields and frames, and a 16-byte trailer holding an end marker and a
 * checksum of everything before it. Fields carry no tags, so the encoder and decoder must handle
 * them in exactly the same order with the same widths. Decoding checks header, version, trailer
 * and checksum before it reads the body, and hands out a replay only when the whole body has been
 * read without error.
 */
#include "engine/replay/replay_file.h"

#include <cmath>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

constexpr char kMagic[8] = {'M', 'W', 'R', 'E', 'P', 'L', 'A', 'Y'};
constexpr char kEndMagic[8] = {'M', 'W', 'R', 'E', 'N', 'D', 0, 0};
// The 8 bytes of kEndMagic and the 8 of the checksum.
constexpr size_t kTrailerSize = 16;
// The decoder refuses lengths and counts above these limits before it allocates or loops for them.
// kMaxFileBytes is 1,048,576 bytes for each data file.
constexpr uint32_t kMaxText = 4096;
constexpr uint32_t kMaxFileBytes = 1u << 20;
constexpr uint32_t kMaxFiles = 64;
constexpr uint32_t kMaxLaunch = 256;
// A replay builds a picture of the screen's size: past 8K a damaged size would only eat memory.
constexpr uint64_t kMaxSide = 8192;

// These bits are stored in the file, so their values are part of the format. The decoder refuses
// bits it does not know, since it could not tell which bytes belong to them; a new bit must also
// join the mask there.
enum FrameFlags : uint8_t { kTime = 1, kEvents = 2, kSensors = 4, kHash = 8 };
enum ReadingFlags : uint8_t { kGyro = 1, kAccel = 2, kSimulated = 4 };

uint64_t Checksum(const uint8_t* p, size_t n) { return ReplayChecksum(p, n); }

// Appends values to a growing buffer. Integers are split by shifting, lowest byte first, so the
// bytes are the same whatever the machine's byte order.
class Out {
 public:
  std::vector<uint8_t> b;
  void Raw(const void* p, size_t n) {
    auto* c = static_cast<const uint8_t*>(p);
    b.insert(b.end(), c, c + n);
  }
  void U8(uint8_t v) { b.push_back(v); }
  void U16(uint16_t v) { Le(v, 2); }
  void U32(uint32_t v) { Le(v, 4); }
  void U64(uint64_t v) { Le(v, 8); }
  // Stores the bit pattern, so the value comes back exactly, -0.0 and NaN included.
  void F32(float v) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    U32(u);
  }
  void F64(double v) {
    uint64_t u;
    std::memcpy(&u, &v, 8);
    U64(u);
  }
  // Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC
  // 0x02, and anything below 128 takes one byte.
  void Var(uint64_t v) {
    while (v >= 0x80) {
      U8(static_cast<uint8_t>(v | 0x80));
      v >>= 7;
    }
    U8(static_cast<uint8_t>(v));
  }
  // Folds the sign into the lowest bit so that small negative numbers stay short: 0, -1, 1, -2
  // become 0, 1, 2, 3. The right shift yields all ones for a negative value and zero otherwise.
  void SVar(int64_t v) { Var((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
  void Str(const std::string& s) {
    U32(static_cast<uint32_t>(s.size()));
    Raw(s.data(), s.size());
  }

 private:
  void Le(uint64_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
};

// Reads what Out writes, from memory it does not own and which must outlive it. The first error
// sticks: from then on reads return zero or empty and do not advance, so a caller can read several
// fields and test ok() once. Loops driven by a count from the file must test it on each pass.
class In {
 public:
  In(const uint8_t* p, size_t n) : p_(p), n_(n) {}
  std::string error;
  bool ok() const { return error.empty(); }
  size_t Left() const { return n_ - at_; }
  bool Need(size_t k, const char* what) {
    if (!ok()) return false;
    // Comparing with what is left, rather than adding k to the position, cannot overflow.
    if (Left() < k) {
      error = std::string("damaged: it ends inside ") + what;
      return false;
    }
    return true;
  }
  uint64_t Le(int n, const char* what) {
    if (!Need(static_cast<size_t>(n), what)) return 0;
    uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(p_[at_ + static_cast<size_t>(i)]) << (8 * i);
    at_ += static_cast<size_t>(n);
    return v;
  }
  uint8_t U8(const char* w) { return static_cast<uint8_t>(Le(1, w)); }
  uint16_t U16(const char* w) { return static_cast<uint16_t>(Le(2, w)); }
  uint32_t U32(const char* w) { return static_cast<uint32_t>(Le(4, w)); }
  uint64_t U64(const char* w) { return Le(8, w); }
  float F32(const char* w) {
    uint32_t u = U32(w);
    float f;
    std::memcpy(&f, &u, 4);
    return f;
  }
  double F64(const char* w) {
    uint64_t u = U64(w);
    double d;
    std::memcpy(&d, &u, 8);
    return d;
  }
  uint64_t Var(const char* w) {
    uint64_t v = 0;
    // Ten bytes at most, with shifts from 0 to 63. If the tenth still has its top bit set, the
    // number is refused as over-long.
    for (int shift = 0; shift < 64 && ok(); shift += 7) {
      uint8_t byte = U8(w);
      v |= static_cast<uint64_t>(byte & 0x7F) << shift;
      if (!(byte & 0x80)) return v;
    }
    if (ok()) error = std::string("damaged: an over-long number in ") + w;
    return 0;
  }
  int64_t SVar(const char* w) {
    uint64_t u = Var(w);
    // Undoes the folding: 3 gives 1 ^ -1, which is -2.
    return static_cast<int64_t>(u >> 1) ^ -static_cast<int64_t>(u & 1);
  }
  std::string Str(const char* w, uint32_t max = kMaxText) {
    uint32_t n = U32(w);
    if (!ok()) return {};
    // The limit is tested before the remaining length, so an absurd length is reported as such and
    // nothing is allocated for it.
    if (n > max) {
      error = std::string("damaged: ") + w + " is " + std::to_string(n) + " bytes long";
      return {};
    }
    if (!Need(n, w)) return {};
    std::string s(reinterpret_cast<const char*>(p_ + at_), n);
    at_ += n;
    return s;
  }
  void Fail(const std::string& why) {
    if (ok()) error = "damaged: " + why;
  }

 private:
  const uint8_t* p_;
  size_t n_;
  size_t at_ = 0;
};

// All 13 floats are written even when the flags say a sensor is absent; only the steering pair is
// optional. A reading therefore takes 53 bytes, or 61 with steering.
void PutReading(Out& o, const SensorReading& r) {
  o.U8(static_cast<uint8_t>((r.hasGyroscope ? kGyro : 0) | (r.hasAccelerometer ? kAccel : 0) |
                            (r.simulated ? kSimulated : 0)));
  for (float f : {r.rotationRate.x, r.rotationRate.y, r.rotationRate.z, r.attitude.x, r.attitude.y, r.attitude.z,
                  r.attitude.w, r.acceleration.x, r.acceleration.y, r.acceleration.z, r.gravity.x, r.gravity.y,
                  r.gravity.z})
    o.F32(f);
  if (r.simulated) {
    o.F32(r.simulated->tilt);
    o.F32(r.simulated->turn);
  }
}

SensorReading GetReading(In& in) {
  SensorReading r;
  uint8_t flags = in.U8("a sensor reading");
  if (flags & ~(kGyro | kAccel | kSimulated)) in.Fail("unknown sensor flags");
  r.hasGyroscope = flags & kGyro;
  r.hasAccelerometer = flags & kAccel;
  // The order must match the list in PutReading; a swap would still decode, but into the wrong
  // fields.
  float* fields[] = {&r.rotationRate.x, &r.rotationRate.y, &r.rotationRate.z, &r.attitude.x, &r.attitude.y,
                     &r.attitude.z,     &r.attitude.w,     &r.acceleration.x, &r.acceleration.y,
                     &r.acceleration.z, &r.gravity.x,      &r.gravity.y,      &r.gravity.z};
  for (float* f : fields) *f = in.F32("a sensor reading");
  if (flags & kSimulated) {
    SensorReading::Steering s;
    s.tilt = in.F32("a sensor reading");
    s.turn = in.F32("a sensor reading");
    r.simulated = s;
  }
  return r;
}

// The number of parts is not stored with each hash. The reader relies on DecodeReplay having
// compared the file's part count with this build's.
void PutHash(Out& o, const StoredHash& h) {
  o.U64(h.combined);
  for (uint16_t p : h.parts) o.U16(p);
}

StoredHash GetHash(In& in) {
  StoredHash h;
  h.combined = in.U64("a state hash");
  for (auto& p : h.parts) p = in.U16("a state hash");
  return h;
}

// The kind byte alone tells the reader which fields follow, so each case here needs its twin in
// GetEvent. The kind's number is stored as it is and is thus part of the format.
void PutEvent(Out& o, const InputEvent& e) {
  o.U8(static_cast<uint8_t>(e.kind));
  switch (e.kind) {
    case InputEvent::Kind::FingerDown:
    case InputEvent::Kind::FingerMove:
    case InputEvent::Kind::FingerUp:
      o.SVar(e.id);
      o.F32(e.x);
      o.F32(e.y);
      break;
    case InputEvent::Kind::MouseMove:
      o.F32(e.x);
      o.F32(e.y);
      break;
    case InputEvent::Kind::MouseButton:
    case InputEvent::Kind::Key:
      o.SVar(e.id);
      o.U8(e.value ? 1 : 0);
      break;
    case InputEvent::Kind::Focus:
    case InputEvent::Kind::Pause: o.U8(e.value ? 1 : 0); break;
    // A resize carries the width in id and the height in value.
    case InputEvent::Kind::Resize:
      o.Var(static_cast<uint64_t>(e.id));
      o.Var(static_cast<uint64_t>(e.value));
      break;
    case InputEvent::Kind::CancelTouches:
    case InputEvent::Kind::ReleaseKeys: break;
  }
}

InputEvent GetEvent(In& in) {
  InputEvent e;
  uint8_t kind = in.U8("an input event");
  // Tested on the raw byte, before it is cast to the enum. Zero is not a kind.
  if (kind < 1 || kind > InputEvent::kLastKind) {
    in.Fail("unknown input event " + std::to_string(kind));
    return e;
  }
  e.kind = static_cast<InputEvent::Kind>(kind);
  switch (e.kind) {
    case InputEvent::Kind::FingerDown:
    case InputEvent::Kind::FingerMove:
    case InputEvent::Kind::FingerUp:
      e.id = in.SVar("a touch");
      e.x = in.F32("a touch");
      e.y = in.F32("a touch");
      break;
    case InputEvent::Kind::MouseMove:
      e.x = in.F32("a mouse move");
      e.y = in.F32("a mouse move");
      break;
    case InputEvent::Kind::MouseButton:
    case InputEvent::Kind::Key:
      e.id = in.SVar("a button");
      e.value = in.U8("a button");
      break;
    case InputEvent::Kind::Focus:
    case InputEvent::Kind::Pause: e.value = in.U8("a focus change"); break;
    case InputEvent::Kind::Resize: {
      // The width's read finishes before the height's begins, which keeps the order PutEvent
      // wrote. If a read fails, the zeros trip the test below, but Fail keeps the earlier message.
      uint64_t w = in.Var("a resize"), h = in.Var("a resize");
      if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) in.Fail("a resize to " + std::to_string(w) + "x" + std::to_string(h));
      e.id = static_cast<int64_t>(w);
      e.value = static_cast<int32_t>(h);
      break;
    }
    case InputEvent::Kind::CancelTouches:
    case InputEvent::Kind::ReleaseKeys: break;
  }
  return e;
}

}  // namespace

// FNV-1a in 64 bits: xor each byte in, then multiply, letting the product wrap. No bytes at all
// give the starting value.
uint64_t ReplayChecksum(const uint8_t* p, size_t n) {
  uint64_t h = 0xCBF29CE484222325ull;
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
  return h;
}

StoredHash StoredHash::Of(const StateDigest& d) {
  StoredHash h;
  h.combined = d.combined;
  // Only the top 16 of a part's 64 bits are kept: 0x1234567890ABCDEF becomes 0x1234. Two different
  // parts can therefore look equal; the combined hash keeps its full width.
  for (size_t i = 0; i < h.parts.size(); ++i) h.parts[i] = static_cast<uint16_t>(d.parts[i] >> 48);
  return h;
}

// The first match wins if a key is repeated. The pointer leads into launch and is good only until
// that list changes; null means the key is absent.
const std::string* Replay::Launch(const std::string& key) const {
  for (const auto& [k, v] : launch)
    if (k == key) return &v;
  return nullptr;
}

// Each frame's event range, reading index and hash index must lie inside the replay's arrays, as
// they are used here without a check. Any change to this sequence needs the same change in
// DecodeReplay.
std::vector<uint8_t> EncodeReplay(const Replay& r) {
  Out o;
  o.Raw(kMagic, sizeof kMagic);
  o.U32(kReplayVersion);
  // Completes the 16-byte header; the decoder steps over this field without looking at it.
  o.U32(0);  // flags, none yet
  o.Str(r.build);
  o.U64(r.seed);
  o.Str(r.firstScene);
  o.U32(static_cast<uint32_t>(r.width));
  o.U32(static_cast<uint32_t>(r.height));
  o.Str(r.languages);
  PutReading(o, r.sensors);
  o.U32(static_cast<uint32_t>(r.launch.size()));
  for (const auto& [k, v] : r.launch) {
    o.Str(k);
    o.Str(v);
  }
  o.U32(static_cast<uint32_t>(r.dataFiles.size()));
  for (const ReplayFile& f : r.dataFiles) {
    o.Str(f.name);
    o.U32(static_cast<uint32_t>(f.bytes.size()));
    o.Raw(f.bytes.data(), f.bytes.size());
  }
  o.U32(r.hashInterval);
  o.U32(kStateHashVersion);
  o.U8(static_cast<uint8_t>(kStatePartCount));
  // The names let the decoder notice parts that were renamed or reordered while their number
  // stayed the same.
  for (int i = 0; i < kStatePartCount; ++i) o.Str(StatePartName(i));
  o.U8(r.startHash ? 1 : 0);
  if (r.startHash) PutHash(o, *r.startHash);
  o.U32(static_cast<uint32_t>(r.frames.size()));
  // Stands for the time before the first frame and must equal the start value in DecodeReplay. A
  // frame as long as the one before it, without events, reading or hash, costs one byte.
  double previous = 1.0 / 60.0;
  for (const ReplayFrame& f : r.frames) {
    // The times are compared as bits, so a time is left out only when the decoder's copy of the
    // previous one will be identical.
    uint64_t a, b;
    std::memcpy(&a, &f.realSeconds, 8);
    std::memcpy(&b, &previous, 8);
    uint8_t flags = static_cast<uint8_t>((a != b ? kTime : 0) | (f.eventCount ? kEvents : 0) |
                                         (f.reading >= 0 ? kSensors : 0) | (f.hash >= 0 ? kHash : 0));
    o.U8(flags);
    if (flags & kTime) o.F64(f.realSeconds);
    previous = f.realSeconds;
    if (flags & kEvents) {
      o.Var(f.eventCount);
      for (uint32_t i = 0; i < f.eventCount; ++i) PutEvent(o, r.events[f.firstEvent + i]);
    }
    if (flags & kSensors) PutReading(o, r.readings[static_cast<size_t>(f.reading)]);
    if (flags & kHash) PutHash(o, r.hashes[static_cast<size_t>(f.hash)]);
  }
  // Taken before the trailer is appended, so it covers the header and body but not the end marker.
  uint64_t sum = Checksum(o.b.data(), o.b.size());
  o.Raw(kEndMagic, sizeof kEndMagic);
  o.U64(sum);
  return o.b;
}

ReplayDecode DecodeReplay(const std::vector<uint8_t>& bytes) {
  ReplayDecode out;
  if (bytes.size() < 16 || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    out.error = "not a replay file (no replay header)";
    return out;
  }
  // The version is judged before the trailer and checksum, so a file of another format gets the
  // message about versions rather than one about damage.
  In head(bytes.data() + 8, 4);
  uint32_t version = head.U32("the version");
  if (version != kReplayVersion) {
    out.error = "a replay of format version " + std::to_string(version) + "; this build plays version " +
                std::to_string(kReplayVersion);
    return out;
  }
  // At least 32 bytes are required here, which keeps the offsets computed below from wrapping.
  if (bytes.size() < 16 + kTrailerSize ||
      std::memcmp(bytes.data() + bytes.size() - kTrailerSize, kEndMagic, sizeof kEndMagic) != 0) {
    out.error = "truncated or damaged: its end marker is missing (" + std::to_string(bytes.size()) + " bytes)";
    return out;
  }
  // In a file of 100 bytes the body ends at 84, the end marker fills bytes 84 to 91 and the
  // checksum 92 to 99.
  size_t body = bytes.size() - kTrailerSize;
  In tail(bytes.data() + body + 8, 8);
  if (tail.U64("the checksum") != Checksum(bytes.data(), body)) {
    out.error = "damaged: the checksum does not match";
    return out;
  }
  In in(bytes.data() + 16, body - 16);
  Replay r;
  r.build = in.Str("the build name");
  r.seed = in.U64("the seed");
  r.firstScene = in.Str("the first scene");
  r.width = static_cast<int>(in.U32("the screen size"));
  r.height = static_cast<int>(in.U32("the screen size"));
  // A stored size too large for int turns negative in the cast, so the test against 1 catches it.
  if (in.ok() && (r.width < 1 || r.height < 1 || static_cast<uint64_t>(r.width) > kMaxSide ||
                  static_cast<uint64_t>(r.height) > kMaxSide))
    in.Fail("a screen of " + std::to_string(r.width) + "x" + std::to_string(r.height));
  r.languages = in.Str("the languages");
  r.sensors = GetReading(in);
  uint32_t launch = in.U32("the launch options");
  if (in.ok() && launch > kMaxLaunch) in.Fail(std::to_string(launch) + " launch options");
  for (uint32_t i = 0; i < launch && in.ok(); ++i) {
    std::string k = in.Str("a launch option");
    std::string v = in.Str("a launch option");
    r.launch.emplace_back(std::move(k), std::move(v));
  }
  uint32_t files = in.U32("the data files");
  if (in.ok() && files > kMaxFiles) in.Fail(std::to_string(files) + " data files");
  for (uint32_t i = 0; i < files && in.ok(); ++i) {
    ReplayFile f;
    f.name = in.Str("a data file's name");
    // WriteDataFolder joins this name to its folder, so an empty name, one with a slash and the
    // two dot names are refused.
    if (in.ok() && (f.name.empty() || f.name.find('/') != std::string::npos || f.name == "." || f.name == ".."))
      in.Fail("a data file named '" + f.name + "'");
    // A file's content is stored as a length and bytes, just like a text, so Str reads it with a
    // larger limit.
    std::string content = in.Str("a data file", kMaxFileBytes);
    f.bytes.assign(content.begin(), content.end());
    r.dataFiles.push_back(std::move(f));
  }
  r.hashInterval = in.U32("the hash interval");
  if (in.ok() && r.hashInterval == 0) in.Fail("a hash interval of 0");
  uint32_t hashVersion = in.U32("the state hash version");
  if (in.ok() && hashVersion != kStateHashVersion) {
    // Set directly rather than through Fail, which would call an intact file damaged.
    out.error = "its state hashes are of version " + std::to_string(hashVersion) + "; this build hashes version " +
                std::to_string(kStateHashVersion) + " (another version of the game)";
    return out;
  }
  uint8_t parts = in.U8("the state parts");
  if (in.ok() && parts != kStatePartCount) {
    out.error = "hashed in " + std::to_string(parts) + " parts; this build hashes " + std::to_string(kStatePartCount) +
                " (another version of the game)";
    return out;
  }
  for (int i = 0; i < parts && in.ok(); ++i) {
    std::string name = in.Str("a state part's name");
    if (in.ok() && name != StatePartName(i)) {
      out.error = "its state part " + std::to_string(i) + " is '" + name + "', here '" + StatePartName(i) +
                  "' (another version of the game)";
      return out;
    }
  }
  if (in.U8("the start hash")) r.startHash = GetHash(in);
  uint32_t frames = in.U32("the frame count");
  // Every frame takes at least its flags byte.
  if (in.ok() && frames > in.Left()) in.Fail(std::to_string(frames) + " frames in " + std::to_string(in.Left()) + " bytes");
  // The count has been checked against the bytes left by now, so a wrong one cannot reserve more
  // entries than there are bytes.
  if (in.ok()) r.frames.reserve(frames);
  double previous = 1.0 / 60.0;
  for (uint32_t i = 0; i < frames && in.ok(); ++i) {
    ReplayFrame f;
    uint8_t flags = in.U8("a frame");
    if (flags & ~(kTime | kEvents | kSensors | kHash)) in.Fail("unknown flags in frame " + std::to_string(i + 1));
    f.realSeconds = (flags & kTime) ? in.F64("a frame time") : previous;
    previous = f.realSeconds;
    if (flags & kEvents) {
      uint64_t n = in.Var("a frame's events");
      // Every event takes at least one byte.
      if (in.ok() && (n == 0 || n > in.Left())) in.Fail(std::to_string(n) + " events in frame " + std::to_string(i + 1));
      // Events of all frames share one array, and each frame keeps its start and count. With 5
      // events already read, a frame with 2 gets firstEvent 5 and eventCount 2.
      f.firstEvent = static_cast<uint32_t>(r.events.size());
      f.eventCount = static_cast<uint32_t>(n);
      for (uint64_t k = 0; k < n && in.ok(); ++k) r.events.push_back(GetEvent(in));
    }
    if (flags & kSensors) {
      f.reading = static_cast<int32_t>(r.readings.size());
      r.readings.push_back(GetReading(in));
    }
    if (flags & kHash) {
      f.hash = static_cast<int32_t>(r.hashes.size());
      r.hashes.push_back(GetHash(in));
    }
    r.frames.push_back(f);
  }
  // The body must end exactly after the last frame; leftover bytes mean that the fields were not
  // read as they were written.
  if (in.ok() && in.Left() != 0) in.Fail(std::to_string(in.Left()) + " bytes after the last frame");
  if (!in.ok()) {
    out.error = in.error;
    return out;
  }
  out.replay = std::move(r);
  return out;
}

// Replaces the file in place, so a failure part-way can leave an incomplete one, which
// DecodeReplay then refuses. The error pointer may be null.
bool WriteReplayFile(const std::string& path, const Replay& replay, std::string* error) {
  std::vector<uint8_t> bytes = EncodeReplay(replay);
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (f) f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (f) f.close();
  if (!f) {
    if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

ReplayDecode ReadReplayFile(const std::string& path) {
  ReplayDecode out;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    out.error = std::filesystem::exists(path, ec) ? "not a regular file" : "no such file";
    return out;
  }
  // The size is tested before anything is loaded, because the whole file is read into memory; the
  // limit is 536,870,912 bytes.
  auto size = std::filesystem::file_size(path, ec);
  // Hours of play fit in a few tens of MB; anything far larger is not ours.
  if (ec || size > (512u << 20)) {
    out.error = ec ? "cannot read its size: " + ec.message() : "too large for a replay (" + std::to_string(size) + " bytes)";
    return out;
  }
  std::ifstream f(path, std::ios::binary);
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // The iterators read from the buffer and leave the stream's flags alone, so this catches a file
  // that could not be opened. A file cut short is left for DecodeReplay to notice.
  if (!f && !f.eof()) {
    out.error = std::string("cannot read it: ") + std::strerror(errno);
    return out;
  }
  return DecodeReplay(bytes);
}

}  // namespace engine
