#pragma once
// A 64-bit hash of the running game's state, cheap enough to take every frame: two runs that
// hash alike frame after frame did the same thing. The state is hashed in parts (time, random
// source, scene objects, drawing, bodies, tweens, routines, sounds, input, world run, saved
// files) so that a replay that drifts can say where it drifted first.
//
// Components add their own state by overriding Component::HashState; everything else is
// walked by ComputeStateHash. Values are mixed word by word (floats by their bits), nothing is
// allocated, and nothing that differs between two processes (addresses, instance ids) is used.
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Engine;

// Bumped whenever what is hashed or how changes: a replay hashed otherwise cannot be verified.
inline constexpr uint32_t kStateHashVersion = 3;

enum class StatePart : uint8_t {
  Time,      // clocks, time scale, frame count, screen, scene name
  Random,    // the game-wide random source
  Scene,     // objects: names, active flags, tags, layers, transforms, component flags
  Render,    // sprites, colours, sorting, texts, lines, cameras, animations, UI
  Physics,   // bodies: pose, velocities, type
  Tweens,    // every running tween's playhead
  Routines,  // every routine's wait
  Audio,     // sources and their voices
  Input,     // the frame's touches, mouse and keys, and the sensor reading
  WorldRun,  // the world run (lives, stars, mini-games to play)
  Saved,     // the saved files as last written
  Count
};
inline constexpr int kStatePartCount = static_cast<int>(StatePart::Count);
// Short lower-case names, as written in replay files and reports.
const char* StatePartName(StatePart part);
const char* StatePartName(int part);

struct StateDigest {
  std::array<uint64_t, kStatePartCount> parts{};
  uint64_t combined = 0;
};

// One part's running hash; components are handed the writer of the part they belong to.
class StateWriter {
 public:
  explicit StateWriter(uint64_t* h) : h_(h) {}
  StateWriter& U64(uint64_t v) {
    *h_ = Mix(*h_, v);
    return *this;
  }
  StateWriter& Int(int64_t v) { return U64(static_cast<uint64_t>(v)); }
  StateWriter& Bool(bool v) { return U64(v ? 0xB1ull : 0xB0ull); }
  StateWriter& Float(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return U64(bits);
  }
  StateWriter& Double(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return U64(bits);
  }
  // Two floats to a word: the mixing is a chain, so fewer words is faster.
  StateWriter& V2(Vec2 v) { return U64(Pair(v.x, v.y)); }
  StateWriter& V3(Vec3 v) { return U64(Pair(v.x, v.y)).Float(v.z); }
  StateWriter& Q(Quat q) { return U64(Pair(q.x, q.y)).U64(Pair(q.z, q.w)); }
  StateWriter& Rgba(Color c) { return U64(Pair(c.r, c.g)).U64(Pair(c.b, c.a)); }
  // A block of plain values (vertices, colours, indices) by their bytes, in four independent
  // lanes: several times faster than value by value on long arrays.
  StateWriter& Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    uint64_t lane[4] = {*h_, *h_ ^ 0x243F6A8885A308D3ull, *h_ ^ 0x13198A2E03707344ull, *h_ ^ 0xA4093822299F31D0ull};
    size_t i = 0;
    for (; i + 32 <= size; i += 32) {
      uint64_t w[4];
      std::memcpy(w, p + i, 32);
      for (int k = 0; k < 4; ++k) lane[k] = Mix(lane[k], w[k]);
    }
    *h_ = lane[0];
    U64(lane[1]).U64(lane[2]).U64(lane[3]);
    for (; i + 8 <= size; i += 8) {
      uint64_t w;
      std::memcpy(&w, p + i, 8);
      U64(w);
    }
    uint64_t tail = 0;
    if (i < size) std::memcpy(&tail, p + i, size - i);
    return U64(tail ^ (static_cast<uint64_t>(size) << 40));
  }
  StateWriter& Str(std::string_view s) {
    size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
      uint64_t w;
      std::memcpy(&w, s.data() + i, 8);
      U64(w);
    }
    uint64_t tail = 0;
    if (i < s.size()) std::memcpy(&tail, s.data() + i, s.size() - i);
    return U64(tail ^ (static_cast<uint64_t>(s.size()) << 56));
  }

 private:
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  static uint64_t Pair(float a, float b) {
    uint32_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x | (static_cast<uint64_t>(y) << 32);
  }
  static uint64_t Mix(uint64_t h, uint64_t v) { return Rotl(h ^ (v * 0x9E3779B97F4A7C15ull), 29) * 0xBF58476D1CE4E5B9ull; }
  uint64_t* h_;
};

class StateHash {
 public:
  StateHash();
  StateWriter Part(StatePart part) { return StateWriter(&parts_[static_cast<size_t>(part)]); }
  StateDigest Digest() const;

 private:
  std::array<uint64_t, kStatePartCount> parts_{};
};

// The whole state of the running engine, as of now (call it between frames).
StateDigest ComputeStateHash(Engine& engine);

}  // namespace engine
