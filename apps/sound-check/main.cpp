// Plays every sound of the game on the sound device, in the order of the sounds manifest, the
// way the game loads and mixes them, and reports each clip's length and levels:
//   sound-check [--only NAME] [--music-seconds S] [--pitch P] [--out DIR] [--silent]
// --out writes the mixer's copy of each clip (44100 Hz stereo WAV) instead of playing it, for
// machines without speakers. Exits 1 when a clip is missing, silent, clipped or of the wrong
// length.
#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/assets.h"

namespace {

// One manifest line: seconds is the length the clip is checked against, and music decides whether
// playing stops at --music-seconds.
struct Entry {
  std::string name;
  double seconds = 0;
  bool music = false;
};

int Usage(const char* message) {
  if (message) std::fprintf(stderr, "sound-check: %s\n", message);
  std::fprintf(stderr, "usage: sound-check [--only NAME] [--music-seconds S] [--pitch P] [--out DIR] [--silent]\n");
  return 2;
}

// sounds.txt, written by sfx-synth next to the clips: file, seconds, channels, kind.
std::vector<Entry> ReadManifest(const std::filesystem::path& file) {
  std::vector<Entry> out;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string wav, kind;
    Entry e;
    int channels = 0;
    // A line that is too short or has text where a number belongs is skipped. channels is read
    // only to get to kind.
    if (!(fields >> wav >> e.seconds >> channels >> kind)) continue;
    // "Click1.wav" becomes "Click1", the name the clip is fetched by; without a dot rfind gives
    // npos and the whole name stays.
    e.name = wav.substr(0, wav.rfind('.'));
    e.music = kind == "music";
    out.push_back(e);
  }
  return out;
}

// The two helpers copy integers as they lie in memory, which gives a WAV header's little-endian
// fields on a little-endian machine. A failed open leaves the stream in error, so the final test
// reports that as well as a failed write.
bool WriteWav(const std::filesystem::path& file, const Mix_Chunk& chunk) {
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t rate = engine::AudioSystem::kFrequency, channels = engine::AudioSystem::kChannels;
  out.write("RIFF", 4);
  // 36 bytes follow this field before the samples: 4 for "WAVE", 24 for the fmt chunk and 8 for
  // the data header.
  u32(36 + chunk.alen);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(static_cast<uint16_t>(channels));
  u32(rate);
  // Bytes per second at 2 bytes a sample: 44100 Hz stereo gives 176400. The next field is the size
  // of one frame of both channels, 4 bytes.
  u32(rate * channels * 2);
  u16(static_cast<uint16_t>(channels * 2));
  u16(16);
  out.write("data", 4);
  u32(chunk.alen);
  out.write(reinterpret_cast<const char*>(chunk.abuf), chunk.alen);
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  std::string only;
  std::filesystem::path outDir;
  double musicSeconds = 6;
  float pitch = 1;
  bool silent = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--only") {
      const char* v = next();
      if (!v) return Usage("--only needs a clip name");
      only = v;
    } else if (a == "--music-seconds") {
      const char* v = next();
      // atof gives 0 for text that is not a number, so this one test refuses that as well as zero
      // and negative values.
      if (!v || (musicSeconds = std::atof(v)) <= 0) return Usage("--music-seconds needs a positive number");
    } else if (a == "--pitch") {
      const char* v = next();
      if (!v || (pitch = static_cast<float>(std::atof(v))) <= 0) return Usage("--pitch needs a positive number");
    } else if (a == "--out") {
      const char* v = next();
      if (!v) return Usage("--out needs a folder");
      outDir = v;
    } else if (a == "--silent") {
      silent = true;
    } else if (a == "--help" || a == "-h") {
      return Usage(nullptr), 0;
    } else {
      return Usage(("unknown option " + a).c_str());
    }
  }

  std::vector<Entry> clips = ReadManifest(engine::AssetPath("sounds/sounds.txt"));
  if (clips.empty()) {
    std::fprintf(stderr, "sound-check: no clips listed in %s (build the assets first)\n",
                 engine::AssetPath("sounds/sounds.txt").string().c_str());
    return 1;
  }
  if (!outDir.empty()) {
    // With an error code the call reports a failure instead of throwing; a folder that already
    // exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
      std::fprintf(stderr, "sound-check: cannot create %s: %s\n", outDir.string().c_str(), ec.message().c_str());
      return 1;
    }
  }

  engine::Engine world;
  engine::AudioSystem audio(silent || !outDir.empty() ? engine::AudioSystem::Output::Silent
                                                      : engine::AudioSystem::Output::Device);
  if (!audio.IsOpen()) return 1;
  auto* source = world.CreateObject("sound-check")->AddComponent<engine::AudioSource>();
  source->SetPitch(pitch);
  std::printf("%-12s %8s %8s %9s %9s  %s\n", "clip", "seconds", "expected", "peak dB", "rms dB", "result");

  int failures = 0;
  for (const Entry& e : clips) {
    if (!only.empty() && e.name != only) continue;
    engine::AudioClipPtr clip = engine::AudioClips::Get(e.name);
    // Fetched at the pitch the source is set to, so that what is measured is what will be played.
    Mix_Chunk* chunk = clip ? audio.Chunk(*clip, pitch) : nullptr;
    if (!chunk) {
      std::printf("%-12s %8s %8.3f %9s %9s  missing\n", e.name.c_str(), "-", e.seconds, "-", "-");
      ++failures;
      continue;
    }
    const auto* pcm = reinterpret_cast<const int16_t*>(chunk->abuf);
    size_t n = chunk->alen / sizeof(int16_t);
    int peak = 0;
    double energy = 0;
    for (size_t i = 0; i < n; ++i) {
      peak = std::max(peak, std::abs(static_cast<int>(pcm[i])));
      energy += static_cast<double>(pcm[i]) * pcm[i];
    }
    // Decibels relative to full scale, 32768: a peak of 16384 gives -6.0. The floor of 1 keeps the
    // logarithm off zero, so all-zero samples show as -90.3.
    double peakDb = 20 * std::log10(std::max(peak, 1) / 32768.0);
    // Ten times the logarithm of the mean square equals twenty times that of the RMS, so no square
    // root is needed. The inner floor of 1 avoids dividing by zero for an empty chunk.
    double rmsDb = 10 * std::log10(std::max(energy / static_cast<double>(std::max<size_t>(n, 1)), 1.0)) - 20 * std::log10(32768.0);
    std::string result = "ok";
    // The first problem found is the one reported. The length is the clip's own, not the pitched
    // chunk's, so --pitch does not upset the comparison.
    if (std::fabs(clip->Length() - e.seconds) > 0.002) result = "wrong length";
    else if (peak >= 32767) result = "clipped";
    else if (rmsDb < -40) result = "silent";
    if (result != "ok") ++failures;
    std::printf("%-12s %8.3f %8.3f %9.1f %9.1f  %s\n", e.name.c_str(), clip->Length(), e.seconds, peakDb, rmsDb,
                result.c_str());
    std::fflush(stdout);

    if (!outDir.empty()) {
      if (!WriteWav(outDir / (e.name + ".wav"), *chunk)) {
        std::fprintf(stderr, "sound-check: cannot write %s\n", (outDir / (e.name + ".wav")).string().c_str());
        ++failures;
      }
      continue;
    }
    // Play it through a source in real time, as the game would.
    source->SetClip(clip);
    source->Play();
    auto last = std::chrono::steady_clock::now();
    // 1e9 seconds amounts to no limit, so an effect plays to its end.
    double played = 0, limit = e.music ? musicSeconds : 1e9;
    while (source->IsPlaying() && played < limit) {
      SDL_Delay(10);
      auto now = std::chrono::steady_clock::now();
      // Measured, not assumed to be 10 ms, because SDL_Delay can take longer; the same time
      // advances the engine and counts towards the limit.
      double dt = std::chrono::duration<double>(now - last).count();
      last = now;
      played += dt;
      world.RunFrame(dt);
    }
    // Cuts off a music that reached its limit; the pause after it sets the clips apart.
    source->Stop();
    SDL_Delay(250);
  }
  std::printf("%d clip(s) with problems\n", failures);
  return failures ? 1 : 0;
}
