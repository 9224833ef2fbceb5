// Measurements shared by the sound tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "synth/catalogue.h"
#include "synth/dsp.h"

namespace sfxtest {

inline double toDb(double v) { return 20.0 * std::log10(std::max(v, 1e-12)); }

inline double rmsDb(const std::vector<float>& x) {
  double sum = 0.0;
  for (float s : x) sum += static_cast<double>(s) * s;
  return toDb(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(x.size(), 1))));
}

inline double peakDb(const std::vector<float>& x) { return toDb(sfx::peakOf(x)); }

inline std::vector<float> channel(const sfx::Clip& c, int ch) {
  std::vector<float> out;
  out.reserve(c.frames());
  for (std::size_t i = static_cast<std::size_t>(ch); i < c.samples.size(); i += static_cast<std::size_t>(c.channels))
    out.push_back(c.samples[i]);
  return out;
}

// Share of the energy above `hz`, through an 8th-order high-pass. Naive square
// and saw oscillators leave far more up there (and fold it back down) than soft ones.
inline double energyAbove(const std::vector<float>& x, double hz) {
  sfx::Svf a, b, c, d;
  a.setup(hz, 0.51);
  b.setup(hz, 0.60);
  c.setup(hz, 0.90);
  d.setup(hz, 2.56);
  double high = 0.0, all = 0.0;
  for (float s : x) {
    double h = d.high(c.high(b.high(a.high(s))));
    high += h * h;
    all += static_cast<double>(s) * s;
  }
  return all > 0.0 ? high / all : 0.0;
}

// Amplitude of the component at `hz` (Goertzel), for a sine of amplitude A about A.
inline double amplitudeAt(const std::vector<float>& x, double hz) {
  double w = sfx::kTwoPi * hz / sfx::kSampleRate;
  double coeff = 2.0 * std::cos(w), s1 = 0.0, s2 = 0.0;
  for (float v : x) {
    double s0 = v + coeff * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
  return 2.0 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(x.size());
}

// Every clip, rendered once per test process.
inline const std::vector<sfx::Clip>& allClips() {
  static const std::vector<sfx::Clip> clips = sfx::renderAll();
  return clips;
}

// One clip, rendered on first use; ctest runs each test in its own process, so
// a test that needs one clip should not pay for all of them.
inline const sfx::Clip& clipNamed(std::string_view name) {
  static std::map<std::string, sfx::Clip, std::less<>> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.emplace(std::string(name), sfx::renderClip(name)).first;
  return it->second;
}

} // namespace sfxtest
