#pragma once
// The game-wide random source. One seeded generator so a headless run with the same seed
// replays exactly; the draws are our own (std distributions differ between libraries).
#include <cstdint>
#include <string>

namespace engine {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t NextU64();
  // Uniform in [0, 1) with 24 bits of precision.
  float Next01();
  // Float draw in [a, b], both ends included.
  float Range(float a, float b);
  // Integer draw in [a, b), upper end excluded; returns a when the range is empty.
  int RangeInt(int a, int b);
  bool Chance(float probabilityTrue);
  // The generator's whole state, for the state hash of replays.
  const uint64_t (&State() const)[4] { return s_; }

 private:
  uint64_t s_[4] = {};
};

// The one source the game draws from.
RandomSource& Random();
// Unique names where the game makes GUIDs; seeded with the game-wide source so runs replay.
std::string NewGuid();

}  // namespace engine
