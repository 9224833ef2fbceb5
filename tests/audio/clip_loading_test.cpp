// The game's clips as the engine loads them for the mixer: every sample of the device copy is
// the file's, at the file's length. What the clips themselves must sound like is checked where
// they are made (tests/sounds); this is about the loader.
#include <gtest/gtest.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/render/assets.h"
#include "synth/catalogue.h"
#include "synth/wav.h"

using namespace engine;

namespace {

// One test case per clip; the parameter is the clip's name, which also forms the path of its wav
// file.
class GameClip : public testing::TestWithParam<std::string> {};

// Takes the names from the synth catalogue, so a clip added there gets its own test case with no
// change here.
std::vector<std::string> ClipNames() {
  std::vector<std::string> names;
  for (const auto& entry : sfx::clipList()) names.emplace_back(entry.name);
  return names;
}

// The clip name becomes the test's suffix, and GoogleTest accepts only unique names made of
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Sounds, GameClip, testing::ValuesIn(ClipNames()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

// Reads the same wav by two paths, straight through sfx::decodeWav and through the engine's clip
// and chunk, then compares them sample by sample.
TEST_P(GameClip, DeviceCopyHoldsExactlyTheFileSamples) {
  SetAssetRoot(MW_BINARY_DIR "/assets");
  std::ifstream in(AssetPath("sounds/" + GetParam() + ".wav"), std::ios::binary);
  ASSERT_TRUE(in) << "build the assets first";
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  auto wav = sfx::decodeWav(bytes, &error);
  ASSERT_TRUE(wav) << error;
  // Samples are interleaved, so 8820 samples in two channels are 4410 frames.
  const size_t frames = wav->samples.size() / static_cast<size_t>(wav->channels);

  AudioSystem audio(AudioSystem::Output::Silent);
  ASSERT_TRUE(audio.IsOpen());
  AudioClipPtr clip = AudioClips::Get(GetParam());
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), GetParam());
  EXPECT_EQ(clip->Frames(), static_cast<long>(frames));
  EXPECT_NEAR(clip->Length(), static_cast<double>(frames) / wav->sampleRate, 1e-4);

  Mix_Chunk* chunk = audio.Chunk(*clip, 1.f);
  ASSERT_NE(chunk, nullptr);
  // Equal rates are a precondition of the comparison below: with resampling, frame f of the copy
  // would not match frame f of the file.
  ASSERT_EQ(wav->sampleRate, AudioSystem::kFrequency);
  const auto* out = reinterpret_cast<const int16_t*>(chunk->abuf);
  // alen counts bytes, hence the sample size in the product.
  ASSERT_EQ(chunk->alen, frames * AudioSystem::kChannels * sizeof(int16_t)) << "the copy is as long as the file";

  size_t mismatches = 0;
  int peak = 0;
  double energy = 0;
  for (size_t f = 0; f < frames; ++f)
    for (int side = 0; side < AudioSystem::kChannels; ++side) {
      // A mono file feeds both sides: for side 1 and one channel, min(1, 0) picks sample 0 of the
      // frame again.
      int16_t expect = wav->samples[f * static_cast<size_t>(wav->channels) +
                                   static_cast<size_t>(std::min(side, wav->channels - 1))];
      int16_t got = out[f * AudioSystem::kChannels + static_cast<size_t>(side)];
      mismatches += got != expect;
      // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
      peak = std::max(peak, std::abs(static_cast<int>(got)));
      energy += static_cast<double>(got) * got;
    }
  EXPECT_EQ(mismatches, 0u);
  EXPECT_LT(peak, 32767) << "clipped";
  // Level relative to full scale: an RMS of 3276.8 gives -20 dB, and the -30 dB floor is an RMS of
  // about 1036.
  double rmsDb = 10 * std::log10(energy / static_cast<double>(frames * AudioSystem::kChannels)) - 20 * std::log10(32768.0);
  EXPECT_GT(rmsDb, -30.0) << "silent";
}

}  // namespace
