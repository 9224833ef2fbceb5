// WAV writing and the strict reader the other tests rely on.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "synth/wav.h"

namespace {

using sfx::Clip;
using sfx::ClipKind;

// Two channels of four frames, so the encoded file is 60 bytes: a 44-byte header and 16 bytes of
// data. The values include both full-scale ends and 1e-6, which is too small to survive 16-bit
// rounding.
Clip stereoClip() {
  return {"T", ClipKind::Music, 2, {0.0f, 1.0f, -1.0f, 0.5f, -0.25f, 1e-6f, 0.999f, -0.999f}};
}

// Overwrites four bytes in place, lowest byte first as RIFF stores its numbers. The vector must
// already reach past at + 3, because nothing here grows it.
void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

void put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

TEST(Wav, RoundTripsChannelsRateAndSamples) {
  for (int channels : {1, 2}) {
    Clip c = stereoClip();
    c.channels = channels;
    std::vector<std::uint8_t> bytes = sfx::encodeWav(c);
    EXPECT_EQ(bytes.size(), 44 + 2 * c.samples.size()) << "canonical 44-byte header expected";
    std::string error;
    auto wav = sfx::decodeWav(bytes, &error);
    ASSERT_TRUE(wav) << error;
    EXPECT_EQ(wav->channels, channels);
    EXPECT_EQ(wav->sampleRate, 44100);
    EXPECT_EQ(wav->bitsPerSample, 16);
    ASSERT_EQ(wav->samples.size(), c.samples.size());
    // Compares against toPcm16 rather than the float input, since quantising loses precision; the
    // rounding itself is pinned down by the next test.
    for (std::size_t i = 0; i < c.samples.size(); ++i) EXPECT_EQ(wav->samples[i], sfx::toPcm16(c.samples[i]));
  }
}

// Both signs scale by 32767, so -1.0 gives -32767 and not -32768. For 0.5 the product is 16383.5,
// which becomes 16384.
TEST(Wav, QuantisesByRoundingAndClampsPastFullScale) {
  const struct {
    float in;
    std::int16_t out;
  } cases[] = {
      {0.0f, 0},          {1.0f, 32767},      {-1.0f, -32767},   {1.5f, 32767},
      {-3.0f, -32767},    {0.5f, 16384},      {-0.5f, -16384},   {1.0f / 32767.0f, 1},
      {0.4f / 32767.0f, 0}, {0.6f / 32767.0f, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(sfx::toPcm16(c.in), c.out) << c.in;
}

TEST(Wav, SkipsUnknownChunksIncludingOddSizedOnes) {
  std::vector<std::uint8_t> bytes = sfx::encodeWav(stereoClip());
  // Insert a 3-byte "LIST" chunk (plus its pad byte) between fmt and data.
  std::vector<std::uint8_t> extra = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // Offset 36 is where the data chunk starts: 12 bytes of RIFF header plus a 24-byte fmt chunk.
  bytes.insert(bytes.begin() + 36, extra.begin(), extra.end());
  // The RIFF size counts everything after its own field, here 72 - 8 = 64. Left stale, it would
  // get the file rejected before the chunk skipping was tested.
  put32(bytes, 4, static_cast<std::uint32_t>(bytes.size() - 8));
  auto wav = sfx::decodeWav(bytes);
  ASSERT_TRUE(wav);
  EXPECT_EQ(wav->samples.size(), stereoClip().samples.size());
  EXPECT_EQ(wav->samples[1], 32767);
}

TEST(Wav, RejectsMalformedFiles) {
  const struct {
    const char* what;
    // Edits a valid 60-byte file in place. Cases that shorten the file also repair the RIFF size,
    // so that the intended fault is the one left: "partial frame" keeps 6 data bytes where a frame
    // takes 4, and 50 - 8 = 42.
    std::function<void(std::vector<std::uint8_t>&)> corrupt;
  } cases[] = {
      {"truncated header", [](auto& b) { b.resize(10); }},
      {"not RIFF", [](auto& b) { std::memcpy(b.data(), "RIFX", 4); }},
      {"not WAVE", [](auto& b) { std::memcpy(b.data() + 8, "AVI ", 4); }},
      {"RIFF size wrong", [](auto& b) { put32(b, 4, 1000); }},
      {"float format", [](auto& b) { put16(b, 20, 3); }},
      {"8-bit", [](auto& b) { put16(b, 34, 8); }},
      {"block align wrong", [](auto& b) { put16(b, 32, 3); }},
      {"byte rate wrong", [](auto& b) { put32(b, 28, 44100); }},
      {"partial frame", [](auto& b) { put32(b, 40, 6); b.resize(50); put32(b, 4, 42); }},
      {"data past end", [](auto& b) { put32(b, 40, 1000); }},
      {"no data chunk", [](auto& b) { b.resize(36); put32(b, 4, 28); }},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> bytes = sfx::encodeWav(stereoClip());
    c.corrupt(bytes);
    std::string error;
    EXPECT_FALSE(sfx::decodeWav(bytes, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

} // namespace
