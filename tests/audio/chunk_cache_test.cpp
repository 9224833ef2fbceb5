// The mixer's copies of clips: bounded, never freed under a sound that plays, gone with the
// clips nobody has, and none at all for a clip already in the device's format.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <vector>

#include "audio_test_util.h"
#include "engine/audio/audio_system.h"

using namespace engine;
using audiotest::Tone;

namespace {

TEST(ChunkCache, ManyPitchesStayWithinTheBoundAndAPlayingCopyIsKept) {
  AudioSystem audio(AudioSystem::Output::Silent);
  ASSERT_TRUE(audio.IsOpen());
  auto loop = Tone("loop", 2.0);
  // Paused and looping: it must still be there (and the same) when it goes on.
  VoiceHandle voice = audio.Start(*loop, 0.5f, true, 1.f);
  ASSERT_TRUE(voice.Valid());
  audio.Pause(voice);
  Mix_Chunk* playing = audio.Chunk(*loop, 0.5f);

  auto effect = Tone("effect", 1.0);  // about 176 KB a copy at pitch 1
  for (int key = 25; key <= 300; ++key) {
    ASSERT_NE(audio.Chunk(*effect, key / 100.f), nullptr);
    ASSERT_LE(audio.CachedChunkBytes(), AudioSystem::kChunkCacheBytes) << "pitch " << key / 100.f;
  }
  EXPECT_LT(audio.CachedChunks(), 276u) << "nothing was ever evicted";
  EXPECT_TRUE(audio.MixerPlaying(voice));
  EXPECT_EQ(Mix_GetChunk(voice.channel), playing);
  // The chunk of the paused sound is still the cached one: it was never freed and remade.
  EXPECT_EQ(audio.Chunk(*loop, 0.5f), playing);
  audio.Stop(voice);
}

TEST(ChunkCache, ClipsInTheDeviceFormatPlayFromTheirOwnSamples) {
  AudioSystem audio(AudioSystem::Output::Silent);
  std::vector<int16_t> stereo(44100 * 2 * 3, 100);  // three seconds, like a piece of music
  auto music = AudioClip::FromPcm16("music", 44100, 2, stereo);
  Mix_Chunk* chunk = audio.Chunk(*music, 1.f);
  ASSERT_NE(chunk, nullptr);
  EXPECT_EQ(chunk->abuf, music->Data().data());
  EXPECT_EQ(chunk->alen, music->Data().size());
  EXPECT_EQ(audio.CachedChunkBytes(), 0u);
  // At another pitch it is resampled into a copy as before.
  ASSERT_NE(audio.Chunk(*music, 1.5f), nullptr);
  EXPECT_GT(audio.CachedChunkBytes(), 0u);
}

TEST(ChunkCache, SceneUnloadFreesTheCopiesOfClipsNobodyHasUnlessTheyPlay) {
  AudioSystem audio(AudioSystem::Output::Silent);
  std::vector<int16_t> stereo(44100 * 2, 100);
  auto kept = Tone("kept", 0.5);
  auto gone = Tone("gone", 0.5);
  auto goneMusic = AudioClip::FromPcm16("music", 44100, 2, stereo);
  auto stillPlaying = Tone("playing", 3.0);
  for (auto* clip : {&kept, &gone, &goneMusic, &stillPlaying}) ASSERT_NE(audio.Chunk(**clip, 1.f), nullptr);
  VoiceHandle voice = audio.Start(*stillPlaying, 1.f, true, 1.f);
  ASSERT_TRUE(voice.Valid());
  std::weak_ptr<AudioClip> music = goneMusic;
  gone.reset();
  goneMusic.reset();
  stillPlaying.reset();
  audio.SceneUnloaded();
  EXPECT_EQ(audio.CachedChunks(), 2u);  // kept's, and the one still playing
  EXPECT_TRUE(music.expired()) << "the cache holds the samples of a clip nobody has";
  EXPECT_TRUE(audio.MixerPlaying(voice));
  audio.Stop(voice);
  audio.SceneUnloaded();
  EXPECT_EQ(audio.CachedChunks(), 1u);
}

}  // namespace
