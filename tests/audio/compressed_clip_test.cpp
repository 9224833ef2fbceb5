// Builds that download their data ship the sounds as Ogg Vorbis (the web's); the engine takes
// a clip from its .ogg when no .wav is there, decoded by SDL_mixer into the mixer's format.
// The fixture is our synthesiser's Click1, encoded as the web build encodes it (oggenc -q 3).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/render/assets.h"
#include "game/Testing/LogCapture.h"

using namespace engine;

namespace {

// Points the engine at an asset folder of this process's own and puts the old root back at the
// end. Member initialisers run before the constructor body, so `before` still reads the previous
// root. The clip cache is cleared on both sides, or a clip loaded under one root could answer for
// the other.
struct AssetFolder {
  std::filesystem::path root = std::filesystem::temp_directory_path() / ("compressed-clip-" + std::to_string(::getpid()));
  std::filesystem::path before = AssetRoot();
  AssetFolder() {
    std::filesystem::create_directories(root / "sounds");
    SetAssetRoot(root);
    AudioClips::Clear();
  }
  ~AssetFolder() {
    AudioClips::Clear();
    SetAssetRoot(before);
    std::filesystem::remove_all(root);
  }
  void Copy(const std::filesystem::path& from, const char* as) {
    std::filesystem::copy_file(from, root / "sounds" / as, std::filesystem::copy_options::overwrite_existing);
  }
};

int Peak(const AudioClip& clip) {
  const auto* s = reinterpret_cast<const int16_t*>(clip.Data().data());
  int peak = 0;
  // Two bytes a sample, all channels together. Widening to int first lets -32768 count as 32768.
  for (size_t i = 0; i < clip.Data().size() / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
  return peak;
}

const std::filesystem::path kOgg = MW_SOURCE_DIR "/tests/audio/data/Click1.ogg";
const std::filesystem::path kWav = MW_BINARY_DIR "/assets/sounds/Click1.wav";

TEST(CompressedClip, AnOggStandsInForAMissingWavAtItsLengthAndLoudness) {
  AssetFolder folder;
  AudioSystem audio(AudioSystem::Output::Silent);
  ASSERT_TRUE(audio.IsOpen());
  AudioClipPtr wav = AudioClips::LoadFile(kWav, "Click1");
  ASSERT_NE(wav, nullptr) << "build the assets first";

  // Only the Ogg is in the folder, so Get has no WAV to find; the WAV above was loaded by its full
  // path.
  folder.Copy(kOgg, "Click1.ogg");
  AudioClipPtr ogg = AudioClips::Get("Click1");
  ASSERT_NE(ogg, nullptr);
  EXPECT_EQ(ogg->Name(), "Click1");
  EXPECT_EQ(ogg->Frequency(), AudioSystem::kFrequency);
  EXPECT_EQ(ogg->Channels(), AudioSystem::kChannels);
  EXPECT_NEAR(ogg->Length(), wav->Length(), 0.005) << "the same sound, not a truncated or padded one";
  // The encoding loses detail, so a tenth of the peak is allowed: a peak of 8000 may be off by
  // 800.
  EXPECT_NEAR(Peak(*ogg), Peak(*wav), Peak(*wav) / 10) << "as loud as the original";
  EXPECT_NE(audio.Chunk(*ogg, 1.f), nullptr) << "the mixer plays it like any clip";
}

TEST(CompressedClip, TheWavWinsWhereBothAreThere) {
  AssetFolder folder;
  AudioSystem audio(AudioSystem::Output::Silent);
  folder.Copy(kWav, "Click1.wav");
  // An Ogg that is not one: were it read, the clip would fail.
  folder.Copy(kWav, "Click1.ogg");
  std::filesystem::resize_file(folder.root / "sounds" / "Click1.ogg", 16);
  AudioClipPtr clip = AudioClips::Get("Click1");
  ASSERT_NE(clip, nullptr);
  AudioClipPtr wav = AudioClips::LoadFile(kWav, "Click1");
  EXPECT_TRUE(std::ranges::equal(clip->Data(), wav->Data()));
}

TEST(CompressedClip, WithoutAMixerOrWithABrokenFileItIsSilenceAndOneLine) {
  AssetFolder folder;
  folder.Copy(kOgg, "Click1.ogg");
  {
    // No AudioSystem exists in this block, so there is nothing to decode the Ogg with; the second
    // Get must fail without a second line.
    game::testkit::LogCapture log("without an open mixer");
    EXPECT_EQ(AudioClips::Get("Click1"), nullptr);
    EXPECT_EQ(AudioClips::Get("Click1"), nullptr);
    EXPECT_EQ(log.lines.size(), 1u) << "a miss is reported once";
  }
  AudioClips::Clear();
  AudioSystem audio(AudioSystem::Output::Silent);
  folder.Copy(kOgg, "Broken.ogg");
  // Forty bytes keep the start of the first Ogg page but end before its Vorbis header is complete.
  // The mixer is open this time, so the file itself is what fails.
  std::filesystem::resize_file(folder.root / "sounds" / "Broken.ogg", 40);
  game::testkit::LogCapture log("cannot load clip 'Broken'");
  EXPECT_EQ(AudioClips::Get("Broken"), nullptr);
  EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
