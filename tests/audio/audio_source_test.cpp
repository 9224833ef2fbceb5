// Audio sources and the mixer: playback state on the app's clock, with and without a mixer,
// bad input, the silent fallback and the per-pitch copies.
#include <gtest/gtest.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "audio_test_util.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"

using namespace engine;
using audiotest::LogCatcher;
using audiotest::Tone;

namespace {

// Every state check runs twice: with no AudioSystem (state only) and on the silent driver.
// The two must agree; the mixer only makes the state heard.
class SourceState : public testing::TestWithParam<bool> {
 protected:
  // Without the parameter audio stays null and the source keeps its state alone. A failed
  // assertion here skips the test body, so no test runs against a mixer that did not open.
  void SetUp() override {
    if (GetParam()) {
      audio = std::make_unique<AudioSystem>(AudioSystem::Output::Silent);
      ASSERT_TRUE(audio->IsOpen());
    }
    source = engine.CreateObject("speaker")->AddComponent<AudioSource>();
  }
  void Advance(double seconds) {
    // Rounded to whole frames because products such as 0.55 * 60 may land just below 33, and
    // truncation would lose a frame.
    for (long i = std::lround(seconds * 60); i > 0; --i) engine.RunFrame(1.0 / 60);
  }
  std::unique_ptr<AudioSystem> audio;  // outlives the engine's sources
  Engine engine;
  AudioSource* source = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Mixer, SourceState, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "SilentDriver" : "StateOnly"; });

TEST_P(SourceState, ClipPlaysForItsLengthOnRealTime) {
  source->SetClip(Tone("half", 0.5));
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  // A paused game (time scale 0) does not hold sounds back.
  Time::SetTimeScale(0);
  // Half the clip at 15 frames of 1/60 s; the next 0.3 s carries it past its 0.5 s end, where the
  // time returns to 0.
  Advance(0.25);
  EXPECT_NEAR(source->Time(), 0.25, 1e-3);
  Advance(0.3);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0.f);
  // The time scale is global, so it is put back for the tests that follow.
  Time::SetTimeScale(1);
}

TEST_P(SourceState, PauseKeepsThePlaceOfALoopAndUnPauseGoesOn) {
  source->SetClip(Tone("second", 1.0));
  source->SetLoop(true);
  source->Play();
  Advance(0.3);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  Advance(2.0);
  EXPECT_NEAR(source->Time(), 0.3, 1e-3);
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  Advance(0.9);
  // 0.3 s before the pause and 0.9 s after it make 1.2 s, which is 0.2 s into the second round.
  EXPECT_NEAR(source->Time(), 0.2, 1e-3) << "a loop wraps";
  EXPECT_TRUE(source->IsPlaying());
}

TEST_P(SourceState, OneShotsPlayOverTheClipAndStopEndsEverything) {
  source->PlayOneShot(Tone("blip", 0.1));
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0.f) << "time belongs to the clip started by Play";
  // Longer than the 0.1 s blip, so with no clip started the source falls idle by itself.
  Advance(0.2);
  EXPECT_FALSE(source->IsPlaying());

  source->SetClip(Tone("bed", 1.0));
  source->SetLoop(true);
  source->Play();
  source->PlayOneShot(Tone("blip", 0.1));
  source->PlayOneShot(Tone("blip", 0.1));
  Advance(0.5);
  // Both blips ended long before this point, so it is the loop alone that keeps the source
  // playing.
  EXPECT_TRUE(source->IsPlaying());
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(source->IsPaused());
}

TEST_P(SourceState, PitchIsTakenWhenASoundStarts) {
  source->SetClip(Tone("second", 1.0));
  source->SetPitch(2.f);
  source->Play();
  source->SetPitch(1.f);  // the running sound keeps its pitch
  Advance(0.25);
  // 0.25 s at pitch 2 covers 0.5 s of the clip. After 0.55 s in all, 1.1 s would have been
  // covered, so the one-second clip is over.
  EXPECT_NEAR(source->Time(), 0.5, 1e-3);
  Advance(0.3);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  Advance(0.55);
  // The second Play takes pitch 1, so 0.55 s is only about half the clip.
  EXPECT_TRUE(source->IsPlaying());
}

TEST_P(SourceState, DisabledSourceIsSilent) {
  source->SetClip(Tone("second", 1.0));
  source->SetEnabled(false);
  // Both requests are dropped rather than kept for later, as the check after enabling confirms.
  source->Play();
  source->PlayOneShot(Tone("blip", 0.1));
  EXPECT_FALSE(source->IsPlaying());

  source->SetEnabled(true);
  EXPECT_FALSE(source->IsPlaying()) << "enabling alone does not play";
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying()) << "disabling stops";

  // With this set, enabling starts the clip without a call to Play.
  source->SetPlayWhenEnabled(true);
  source->SetEnabled(true);
  EXPECT_TRUE(source->IsPlaying());
  source->sceneObject().SetActive(false);
  EXPECT_FALSE(source->IsPlaying()) << "an inactive object is silent too";
}

TEST(AudioSource, OddVolumeAndPitchAreClampedAndLoggedOncePerSource) {
  struct Case {
    float volume, expectVolume, pitch, expectPitch;
  };
  const Case cases[] = {
      {1.5f, 1.f, 0.f, AudioSource::kMinPitch},
      {-0.2f, 0.f, 9.f, AudioSource::kMaxPitch},
      {NAN, 1.f, INFINITY, 1.f},  // refused: the previous value stays
  };
  Engine engine;
  for (const Case& c : cases) {
    // A new source for each case, because the warnings are limited per source and the last case
    // needs the untouched defaults of 1 as its previous values.
    auto* s = engine.CreateObject("speaker")->AddComponent<AudioSource>();
    LogCatcher log;
    s->SetVolume(c.volume);
    // The repeated call must clamp or refuse again without a second log line.
    s->SetVolume(c.volume);
    s->SetPitch(c.pitch);
    s->SetPitch(c.pitch);
    EXPECT_EQ(s->Volume(), c.expectVolume) << c.volume;
    EXPECT_EQ(s->Pitch(), c.expectPitch) << c.pitch;
    EXPECT_EQ(log.Count("volume"), 1) << c.volume;
    EXPECT_EQ(log.Count("pitch"), 1) << c.pitch;
  }
}

TEST(AudioClips, MissingFileLogsOnceAndPlaysAsSilence) {
  Engine engine;
  LogCatcher log;
  EXPECT_EQ(AudioClips::Get("NoSuchClip"), nullptr);
  // The failed lookup is remembered: the second call returns null again but adds no line.
  EXPECT_EQ(AudioClips::Get("NoSuchClip"), nullptr);
  EXPECT_EQ(log.Count("NoSuchClip"), 1);
  auto* s = engine.CreateObject("speaker")->AddComponent<AudioSource>();
  // A null clip is accepted here and by PlayOneShot; the source just never counts as playing.
  s->SetClip(AudioClips::Get("NoSuchClip"));
  s->Play();
  s->PlayOneShot(nullptr);
  EXPECT_FALSE(s->IsPlaying());
}

TEST(AudioSystem, NoSoundDeviceFallsBackToTheSilentDriverWithOneLogLine) {
  // SDL picks its audio driver from this variable, so an unknown name makes opening fail as it
  // would with no device.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::vector<std::string> lines;
  int sink = AddLogSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
  {
    AudioSystem audio;
    EXPECT_TRUE(audio.IsOpen());
    EXPECT_TRUE(audio.IsSilent());
    // SDL's own name for its driver that discards sound.
    EXPECT_EQ(audio.Driver(), "dummy");
    // Only one system can be open at a time; the second stays closed and leaves Current pointing
    // at the first.
    AudioSystem second;
    EXPECT_FALSE(second.IsOpen());
    EXPECT_EQ(AudioSystem::Current(), &audio);
  }
  // The sink holds a reference to lines, so it must go before that vector does. Removing it after
  // the block also means that anything logged on closing would count towards the two lines.
  RemoveLogSink(sink);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("silent driver"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("already open"), std::string::npos) << lines[1];
  EXPECT_EQ(AudioSystem::Current(), nullptr);
}

TEST(AudioSystem, CopiesAreCachedPerClipAndPitchRoundedToHundredths) {
  AudioSystem audio(AudioSystem::Output::Silent);
  ASSERT_TRUE(audio.IsOpen());
  auto clip = Tone("second", 1.0);
  Mix_Chunk* normal = audio.Chunk(*clip, 1.f);
  ASSERT_NE(normal, nullptr);
  // 1.004 rounds to 1.00 and shares the chunk, while 1.006 rounds to 1.01 and gets its own, which
  // makes two in the cache.
  EXPECT_EQ(audio.Chunk(*clip, 1.004f), normal);
  EXPECT_NE(audio.Chunk(*clip, 1.006f), normal);
  EXPECT_EQ(audio.CachedChunks(), 2u);

  // Two bytes per 16-bit sample, times the channels; alen is in bytes, so dividing by this gives
  // frames.
  const double frameBytes = 2.0 * AudioSystem::kChannels;
  EXPECT_EQ(normal->alen / frameBytes, 44100);
  struct Case {
    float pitch;
    double frames;
  };
  // A click half a second in must land at 0.5 s / pitch: nothing lost at the end, nothing
  // shifted at the start.
  std::vector<int16_t> click(44100, 0);
  click[22050] = 30000;
  auto marked = AudioClip::FromPcm16("click", 44100, 1, click);
  // The expected lengths are 44100 / pitch, for example 44100 / 1.05 = 42000.
  for (Case c : {Case{2.f, 22050}, Case{0.5f, 88200}, Case{1.05f, 42000}}) {
    Mix_Chunk* chunk = audio.Chunk(*marked, c.pitch);
    ASSERT_NE(chunk, nullptr);
    EXPECT_NEAR(chunk->alen / frameBytes, c.frames, 1) << c.pitch;
    const auto* pcm = reinterpret_cast<const int16_t*>(chunk->abuf);
    // Finds the click as the loudest frame. Samples are interleaved and the index f * 2 reads the
    // first channel, which counts on two channels.
    size_t frames = chunk->alen / sizeof(int16_t) / AudioSystem::kChannels, loudest = 0;
    for (size_t f = 0; f < frames; ++f)
      if (std::abs(pcm[f * 2]) > std::abs(pcm[loudest * 2])) loudest = f;
    // 44.1 frames are one millisecond at 44100 Hz. At pitch 2 the click belongs at frame 11025, at
    // 0.5 at frame 44100.
    EXPECT_NEAR(static_cast<double>(loudest), 22050 / c.pitch, 44.1) << c.pitch;
  }
}

}  // namespace
