/*
 * Turns a Clip into the bytes of a 16-bit PCM WAV file and parses such bytes back, refusing input
 * whose sizes or rates disagree. Both directions go through small helpers that handle numbers low
 * byte first. The reading helpers do no bounds checks, so decodeWav has to prove that the bytes
 * exist before it calls them.
 */
#include "synth/wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sfx {
namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

std::uint32_t get16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
}

std::uint32_t get32(std::span<const std::uint8_t> b, std::size_t at) {
  return get16(b, at) | get16(b, at + 2) << 16;
}

bool tagIs(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
  return std::memcmp(b.data() + at, tag, 4) == 0;
}

// Lets a check report and return in one statement; error may be null when the caller doesn't want
// the reason.
std::optional<WavData> fail(std::string* error, const char* why) {
  if (error) *error = why;
  return std::nullopt;
}

} // namespace

// Both signs scale by 32767, so -1.0 gives -32767 and -32768 is never produced.
std::int16_t toPcm16(float sample) {
  double v = std::round(static_cast<double>(sample) * 32767.0);
  return static_cast<std::int16_t>(std::clamp(v, -32767.0, 32767.0));
}

std::vector<std::uint8_t> encodeWav(const Clip& clip) {
  const std::uint32_t channels = static_cast<std::uint32_t>(clip.channels);
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // The size field leaves out its own 4 bytes and the tag before it, so it is the 44-byte header
  // less 8, plus the data. A clip of 100 samples has 200 data bytes and stores 236 here.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1); // PCM
  put16(out, channels);
  put32(out, kSampleRate);
  put32(out, kSampleRate * channels * 2);
  put16(out, channels * 2);
  put16(out, 16);
  putTag(out, "data");
  put32(out, dataBytes);
  for (float s : clip.samples) put16(out, static_cast<std::uint16_t>(toPcm16(s)));
  return out;
}

std::optional<WavData> decodeWav(std::span<const std::uint8_t> b, std::string* error) {
  if (b.size() < 12 || !tagIs(b, 0, "RIFF") || !tagIs(b, 8, "WAVE")) return fail(error, "not a RIFF/WAVE file");
  // The length check above keeps this subtraction from wrapping below zero.
  if (get32(b, 4) != b.size() - 8) return fail(error, "RIFF size does not match the file size");
  WavData wav;
  bool haveFmt = false;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    std::uint32_t size = get32(b, at + 4);
    std::size_t body = at + 8;
    // Comparing with the bytes left, instead of adding size to body, can't overflow; the loop
    // condition ensures body is within the buffer.
    if (size > b.size() - body) return fail(error, "chunk runs past the end of the file");
    if (tagIs(b, at, "fmt ")) {
      if (size < 16) return fail(error, "fmt chunk too short");
      if (get16(b, body) != 1) return fail(error, "not PCM");
      wav.channels = static_cast<int>(get16(b, body + 2));
      wav.sampleRate = static_cast<int>(get32(b, body + 4));
      std::uint32_t byteRate = get32(b, body + 8);
      std::uint32_t blockAlign = get16(b, body + 12);
      wav.bitsPerSample = static_cast<int>(get16(b, body + 14));
      if (wav.channels < 1 || wav.bitsPerSample != 16) return fail(error, "only 16-bit PCM is supported");
      if (blockAlign != static_cast<std::uint32_t>(wav.channels * 2) ||
          byteRate != static_cast<std::uint32_t>(wav.sampleRate) * blockAlign)
        return fail(error, "inconsistent byte rate or block align");
      haveFmt = true;
    } else if (tagIs(b, at, "data")) {
      // The frame size below needs the channel count, which fmt has by then shown to be at least
      // 1, so the remainder never divides by zero.
      if (!haveFmt) return fail(error, "data before fmt");
      if (size % static_cast<std::uint32_t>(wav.channels * 2) != 0) return fail(error, "partial sample frame");
      wav.samples.resize(size / 2);
      for (std::size_t i = 0; i < wav.samples.size(); ++i)
        wav.samples[i] = static_cast<std::int16_t>(get16(b, body + 2 * i));
      return wav;
    }
    // Unknown chunks are skipped this way; a size of 5 moves on by 6.
    at = body + size + (size & 1); // chunks are padded to even sizes
  }
  return fail(error, "no data chunk");
}

} // namespace sfx
