// A rendered clip: float samples in [-1, 1], interleaved when stereo.
#pragma once

#include <string>
#include <vector>

#include "synth/dsp.h"

namespace sfx {

enum class ClipKind { Effect, Music };

struct Clip {
  std::string name; // file name without extension, e.g. "Coin"
  ClipKind kind = ClipKind::Effect;
  int channels = 1;
  std::vector<float> samples;

  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
  double seconds() const { return static_cast<double>(frames()) / kSampleRate; }
};

// Peak levels the clips are normalised to. Effects are played at a quarter of the
// music's volume in game, so they are mastered hotter than the music.
inline constexpr double kEffectPeakDb = -1.0;
inline constexpr double kMusicPeakDb = -3.0;

} // namespace sfx
