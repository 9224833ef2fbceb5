// What a play costs on the main thread: the first play of a clip at a new pitch converts it
// (a random-pitch effect, the first bar of a music), later plays only start a mixer channel.
#include <benchmark/benchmark.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/render/assets.h"

namespace {

engine::AudioSystem& Mixer() {
  static engine::AudioSystem audio(engine::AudioSystem::Output::Silent);
  return audio;
}

// Each iteration asks for a pitch not converted yet, as RandomSoundEffect does at worst.
void BM_FirstPlayOfAnEffectAtANewPitch(benchmark::State& state) {
  auto& audio = Mixer();
  engine::AudioClipPtr clip = engine::AudioClips::Get("Victory");
  if (!clip) return state.SkipWithError("build the assets first");
  float pitch = 0.5f;
  for (auto _ : state) {
    pitch += 0.01f;
    if (pitch > 2.9f) pitch = 0.5f;  // wraps into cached copies only after 240 fresh ones
    benchmark::DoNotOptimize(audio.Chunk(*clip, pitch));
  }
}
BENCHMARK(BM_FirstPlayOfAnEffectAtANewPitch)->Unit(benchmark::kMicrosecond)->Iterations(200);

// A 37 s stereo music copied for the mixer (the first PlayMusic of a track).
void BM_MusicCopyAtPitchOne(benchmark::State& state) {
  auto& audio = Mixer();
  for (auto _ : state) {
    state.PauseTiming();
    // A fresh clip each time, so the copy is never cached yet.
    engine::AudioClipPtr clip = engine::AudioClips::LoadFile(engine::AssetPath("sounds/MusicIntro.wav"), "MusicIntro");
    state.ResumeTiming();
    if (!clip) return state.SkipWithError("build the assets first");
    benchmark::DoNotOptimize(audio.Chunk(*clip, 1.f));
  }
}
BENCHMARK(BM_MusicCopyAtPitchOne)->Unit(benchmark::kMillisecond)->Iterations(10);

// A click: one-shot on a source, channel started, nothing converted.
void BM_PlayOneShotCached(benchmark::State& state) {
  engine::Engine world;
  auto& audio = Mixer();
  engine::AudioClipPtr clip = engine::AudioClips::Get("Click1");
  if (!clip) return state.SkipWithError("build the assets first");
  audio.Chunk(*clip, 1.f);
  auto* source = world.CreateObject("fx")->AddComponent<engine::AudioSource>();
  int n = 0;
  for (auto _ : state) {
    source->PlayOneShot(clip);
    if (++n % 16 == 0) source->Stop();  // keep the channels free
  }
}
BENCHMARK(BM_PlayOneShotCached)->Unit(benchmark::kMicrosecond);

}  // namespace
