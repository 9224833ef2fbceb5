// 16-bit PCM WAV encoding and a strict reader used to check what was written.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "synth/clip.h"

namespace sfx {

// Rounds to the nearest 16-bit value; anything past full scale is clamped.
std::int16_t toPcm16(float sample);

std::vector<std::uint8_t> encodeWav(const Clip& clip);

struct WavData {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::vector<std::int16_t> samples; // interleaved
};

// Parses a RIFF/WAVE file holding 16-bit PCM; on failure returns nothing and says why.
std::optional<WavData> decodeWav(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

} // namespace sfx
