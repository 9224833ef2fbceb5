// Memory of a headless tour of every scene of the game, taken three times over: the art in
// memory (pictures' pixels and textures, rendered texts), the mixer's copies, the open font
// faces, and the process's resident size. The caches are bounded and a scene's art goes when it
// unloads, so the second and third tours end where the first did (art_growth_MB about 0).
// The goal for the whole game is 120 MB resident; in a real window the graphics driver adds
// its own share on top (docs/ARCHITECTURE.md, "Memory").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/platform/app.h"
#include "engine/render/font.h"
#include "engine/render/image.h"
#include "game/GameSetup.h"

namespace {

constexpr double kMB = 1024.0 * 1024.0;
constexpr int kTours = 3;
constexpr int kFramesPerScene = 120;

double StatusMB(const char* key) {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  long kb = 0;
  size_t n = std::strlen(key);
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, key, n) == 0) std::sscanf(line + n, "%ld", &kb);
  std::fclose(f);
  return kb / 1024.0;
}

void BM_EveryScene(benchmark::State& state) {
  for (auto _ : state) {
    engine::AppOptions options;
    options.seed = 7;
    std::vector<std::string> scenes;
    engine::HeadlessApp app(options, [&](engine::Engine& e) {
      // Mixed as in the game, on the silent driver.
      app.Own(std::make_unique<engine::AudioSystem>(engine::AudioSystem::Output::Silent));
      game::SetUpGame(e);
      for (int i = 0; i < e.SceneCount(); ++i) scenes.push_back(e.SceneName(i));
    });
    double artPeak = 0, chunkPeak = 0, facesPeak = 0, firstTourArt = 0, art = 0;
    for (int tour = 0; tour < kTours; ++tour) {
      for (const auto& name : scenes) {
        app.engine().LoadSceneNow(name);
        app.Step(kFramesPerScene);
        app.Screenshot("/dev/null");  // draws the frame: every picture on screen gets its texture
        art = static_cast<double>(engine::Images::LiveBytes()) / kMB;
        artPeak = std::max(artPeak, art);
        if (auto* audio = engine::AudioSystem::Current())
          chunkPeak = std::max(chunkPeak, static_cast<double>(audio->CachedChunkBytes()) / kMB);
        facesPeak = std::max(facesPeak, static_cast<double>(engine::Fonts::OpenFaceCount()));
      }
      if (tour == 0) firstTourArt = art;
      state.counters["rss_after_tour" + std::to_string(tour + 1) + "_MB"] = StatusMB("VmRSS:");
    }
    state.counters["scenes"] = static_cast<double>(scenes.size());
    state.counters["art_MB"] = art;
    state.counters["art_peak_MB"] = artPeak;
    state.counters["art_growth_MB"] = art - firstTourArt;
    state.counters["text_MB"] = static_cast<double>(engine::Fonts::CachedTextBytes()) / kMB;
    state.counters["mixer_copies_peak_MB"] = chunkPeak;
    state.counters["open_faces_peak"] = facesPeak;
    state.counters["rss_MB"] = StatusMB("VmRSS:");
    state.counters["rss_peak_MB"] = StatusMB("VmHWM:");
    state.counters["goal_MB"] = 120;
  }
}
BENCHMARK(BM_EveryScene)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
