// What replays cost, for every registered mini-game in its first variant, played at random for
// 600 frames:
//   Overhead/<level>/<N>  the same seeded play without and with recording (a state hash after
//                     every Nth frame: the recordings' default, and 1 as --hash-every 1), in
//                     pairs whose order alternates. Counters: plain_us and recorded_us (median
//                     per frame), overhead_pct (the median of the pairs' differences as a share
//                     of the median plain frame; goal <= 2 % at the default N) and noise_pct
//                     (that median's standard error, from the spread of the differences)
//   Record/<level>    the recorder alone, fed a recorded run's frames (events, times, sensors)
//                     against the game as it stands after them, hashing every default Nth frame:
//                     record_ns per frame and its share of the simulated frame, record_pct. The
//                     pairs above carry the noise of a shared machine; this is the exact cost
//                     of the recording's own work (warm caches: a lower bound)
//   Hash/<level>      one state hash of the game as it stands after 300 frames (ns per hash)
//   Replay/<level>    a default recording played back headless with its hashes checked;
//                     frames_per_s
// A table of the figures per mini-game follows on stderr. The cases come from the registry, so
// a newly registered mini-game is measured too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/replay/replay_player.h"
#include "engine/replay/replay_recorder.h"
#include "engine/replay/state_hash.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/LevelRegistry.h"
#include "game/Levels/LevelScenes.h"
#include "game/ReplayGame.h"
#include "game/Testing/MiniGameHarness.h"
#include "game/Testing/RandomPlayer.h"

namespace {

constexpr int kFrames = 600;
constexpr uint32_t kDefault = engine::kDefaultHashInterval;
// Pairs per overhead case: as many as fit in about this much play, within these bounds.
constexpr double kPlaySeconds = 4;
constexpr int kMinPairs = 40, kMaxPairs = 400;

struct Figures {
  double frameUs = 0, recordNs = 0, overheadDefault = 0, noiseDefault = 0, overheadEvery = 0, noiseEvery = 0, hashUs = 0, fps = 0;
};
std::map<std::string, Figures> g_figures;
std::vector<std::string> g_levels;

game::HarnessOptions Options(const std::string& level, const std::string& variant, uint32_t hashEvery) {
  auto o = game::HarnessOptions::For(level).WithSeed(3).Alone().WithVariant(variant);
  if (hashEvery > 0) o.Recorded(hashEvery);
  return o;
}

// Seconds the frames took (the set-up left out); `recording` receives the replay when recorded.
// `hashEvery` 0: not recorded.
double Play(const game::HarnessOptions& options, engine::Replay* recording = nullptr) {
  game::MiniGameHarness h(options);
  game::testkit::RandomPlayer player(h, 7919);
  auto start = std::chrono::steady_clock::now();
  for (int f = 0; f < kFrames; ++f) {
    player.Act();
    h.Step();
  }
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (recording) *recording = h.Recording();
  return s;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  auto mid = v.begin() + static_cast<long>(v.size() / 2);
  std::nth_element(v.begin(), mid, v.end());
  double upper = *mid;
  if (v.size() % 2) return upper;
  return (*std::max_element(v.begin(), mid) + upper) / 2;
}

void Overhead(benchmark::State& state, std::string level, std::string variant, uint32_t hashEvery) {
  engine::SetLogToStderr(false);
  auto plainOptions = Options(level, variant, 0), recordedOptions = Options(level, variant, hashEvery);
  std::vector<double> plain, recorded, diff;
  for (auto _ : state) {
    double total = 0;
    Play(plainOptions);  // warms what the first play alone would pay for
    for (int pair = 0; pair < kMaxPairs && (pair < kMinPairs || total < kPlaySeconds); ++pair) {
      double a, b;
      if (pair % 2) {
        b = Play(recordedOptions);
        a = Play(plainOptions);
      } else {
        a = Play(plainOptions);
        b = Play(recordedOptions);
      }
      plain.push_back(a);
      recorded.push_back(b);
      diff.push_back(b - a);
      total += a + b;
    }
    state.SetIterationTime(total);
  }
  double plainMedian = Median(plain), diffMedian = Median(diff);
  std::vector<double> deviation;
  for (double d : diff) deviation.push_back(std::abs(d - diffMedian));
  // A robust spread (1.4826 MAD), and the median's standard error from it.
  double sigma = 1.4826 * Median(deviation);
  double error = 1.2533 * sigma / std::sqrt(static_cast<double>(diff.size()));
  double pct = plainMedian > 0 ? diffMedian / plainMedian * 100 : 0;
  double noise = plainMedian > 0 ? error / plainMedian * 100 : 0;
  state.counters["pairs"] = static_cast<double>(diff.size());
  state.counters["plain_us"] = plainMedian / kFrames * 1e6;
  state.counters["recorded_us"] = Median(recorded) / kFrames * 1e6;
  state.counters["overhead_pct"] = pct;
  state.counters["noise_pct"] = noise;
  Figures& f = g_figures[level];
  f.frameUs = plainMedian / kFrames * 1e6;
  (hashEvery == 1 ? f.overheadEvery : f.overheadDefault) = pct;
  (hashEvery == 1 ? f.noiseEvery : f.noiseDefault) = noise;
}

void Record(benchmark::State& state, std::string level, std::string variant) {
  engine::SetLogToStderr(false);
  engine::Replay run;
  Play(Options(level, variant, 1), &run);
  game::MiniGameHarness h(Options(level, variant, 0));
  game::testkit::RandomPlayer player(h, 7919);
  for (int f = 0; f < kFrames; ++f) {
    player.Act();
    h.Step();
  }
  engine::Engine& e = h.App().engine();
  engine::Replay header;
  header.sensors = run.sensors;
  double seconds = 0;
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      engine::ReplayRecorder recorder(e, header, {});
      engine::SensorReading reading = run.sensors;
      state.ResumeTiming();
      auto start = std::chrono::steady_clock::now();
      for (const engine::ReplayFrame& f : run.frames) {
        for (uint32_t i = 0; i < f.eventCount; ++i) recorder.OnInput(run.events[f.firstEvent + i]);
        recorder.OnFrameStart(f.realSeconds);
        if (f.reading >= 0) reading = run.readings[static_cast<size_t>(f.reading)];
        recorder.OnSensors(reading);
        recorder.OnFrameEnd();
      }
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      frames += static_cast<long>(run.frames.size());
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  double ns = frames > 0 ? seconds / static_cast<double>(frames) * 1e9 : 0;
  state.counters["record_ns"] = ns;
  state.counters["events_per_frame"] = static_cast<double>(run.events.size()) / static_cast<double>(run.frames.size());
  Figures& fig = g_figures[level];
  fig.recordNs = ns;
  if (fig.frameUs > 0) state.counters["record_pct"] = ns / 1000 / fig.frameUs * 100;
}

void Hash(benchmark::State& state, std::string level, std::string variant) {
  engine::SetLogToStderr(false);
  game::MiniGameHarness h(Options(level, variant, 0));
  game::testkit::RandomPlayer player(h, 7919);
  for (int f = 0; f < kFrames / 2; ++f) {
    player.Act();
    h.Step();
  }
  engine::Engine& e = h.App().engine();
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(engine::ComputeStateHash(e).combined);
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["objects"] = static_cast<double>(e.Objects().size());
  g_figures[level].hashUs = s / static_cast<double>(state.iterations()) * 1e6;
}

void Replay(benchmark::State& state, std::string level, std::string variant) {
  engine::SetLogToStderr(false);
  engine::Replay recording;
  Play(Options(level, variant, kDefault), &recording);
  long frames = 0;
  double s = 0;
  for (auto _ : state) {
    // The player's set-up (data folder, first scene) left out: frames played and checked.
    state.PauseTiming();
    {
      std::optional<engine::ReplayPlayer> player;
      player.emplace(recording, game::ReplaySetup());
      game::BaseLevelController::ForceVariant("");
      state.ResumeTiming();
      auto start = std::chrono::steady_clock::now();
      auto d = player->PlayAndVerify();
      s += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (d) state.SkipWithError(d->Describe().c_str());
      frames += player->Frame();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["frames_per_s"] = s > 0 ? static_cast<double>(frames) / s : 0;
  g_figures[level].fps = s > 0 ? static_cast<double>(frames) / s : 0;
}

void RegisterCases() {
  for (const game::MiniGameEntry& m : game::MiniGames()) {
    std::string level(m.scene);
    auto variants = game::GetLevelVariants(level);
    if (variants.empty()) continue;
    std::string variant = variants.front().method;
    g_levels.push_back(level);
    for (uint32_t every : {kDefault, 1u})
      benchmark::RegisterBenchmark(("Overhead/" + level + "/" + std::to_string(every)).c_str(), Overhead, level,
                                   variant, every)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
    benchmark::RegisterBenchmark(("Record/" + level).c_str(), Record, level, variant);
    benchmark::RegisterBenchmark(("Hash/" + level).c_str(), Hash, level, variant);
    benchmark::RegisterBenchmark(("Replay/" + level).c_str(), Replay, level, variant)->Unit(benchmark::kMillisecond);
  }
}

void PrintTable() {
  std::fprintf(stderr, "\nreplay costs per mini-game (first variant; shares of the simulated frame, +- standard error)\n");
  std::string every = "N=" + std::to_string(kDefault) + " %";
  std::fprintf(stderr, "%-10s %9s %16s %16s %10s %9s %11s %11s\n", "level", "frame_us", every.c_str(), "N=1 %",
               "record %", "hash_us", "hash/N %", "replay_fps");
  for (const std::string& level : g_levels) {
    auto it = g_figures.find(level);
    if (it == g_figures.end()) continue;
    const Figures& f = it->second;
    char a[32], b[32];
    std::snprintf(a, sizeof a, "%.2f +- %.2f", f.overheadDefault, f.noiseDefault);
    std::snprintf(b, sizeof b, "%.1f +- %.1f", f.overheadEvery, f.noiseEvery);
    double share = f.frameUs > 0 ? f.hashUs / kDefault / f.frameUs * 100 : 0;
    double record = f.frameUs > 0 ? f.recordNs / 1000 / f.frameUs * 100 : 0;
    std::fprintf(stderr, "%-10s %9.2f %16s %16s %10.3f %9.2f %11.2f %11.0f\n", level.c_str(), f.frameUs, a, b, record,
                 f.hashUs, share, f.fps);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RegisterCases();
  benchmark::RunSpecifiedBenchmarks();
  PrintTable();
  benchmark::Shutdown();
  return 0;
}
