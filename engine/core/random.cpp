/*
 * Produces the game's random draws from a four-word state that one seed determines. Every helper
 * takes its bits from NextU64, so any extra draw, including the two made by NewGuid, shifts all
 * later results of the same source.
 */
#include "engine/core/random.h"

#include <cstdio>

namespace engine {
namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void RandomSource::Seed(uint64_t seed) {
  // SplitMix advances seed on each pass, giving four different words. Even seed 0 avoids the
  // all-zero state, from which the generator could never move.
  for (auto& s : s_) s = SplitMix(seed);
}

// xoshiro256**
uint64_t RandomSource::NextU64() {
  const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

// The top 24 bits fit a float exactly, so rounding cannot produce 1.
float RandomSource::Next01() { return static_cast<float>(NextU64() >> 40) / 16777216.0f; }

float RandomSource::Range(float a, float b) {
  // 2^24 + 1 steps so that both ends are reachable.
  float t = static_cast<float>(NextU64() % 16777217ull) / 16777216.0f;
  return a + (b - a) * t;
}

int RandomSource::RangeInt(int a, int b) {
  if (b <= a) return a;
  // Widened first because b - a can overflow an int. For 3 and 7 the span is 4, giving 3 to 6.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  return static_cast<int>(a + static_cast<int64_t>(NextU64() % span));
}

bool RandomSource::Chance(float probabilityTrue) { return Next01() < probabilityTrue; }

RandomSource& Random() {
  static RandomSource source;
  return source;
}

std::string NewGuid() {
  uint64_t a = Random().NextU64(), b = Random().NextU64();
  char buf[40];
  std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>(a & 0xffff),
                static_cast<unsigned>(b >> 48),
                static_cast<unsigned long long>(b & 0xffffffffffffull));
  return buf;
}

}  // namespace engine
