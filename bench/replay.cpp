// What replays cost, on the engine's demo and two mini-games played at random for 600 frames:
//   Overhead/<scene>/<N>  the same seeded play without and with recording (a state hash after
//                     every Nth frame: 1, or 60 for the input alone but a check a second),
//                     alternately; counters plain_us and recorded_us (per frame) and overhead_pct,
//                     the recording's share of the simulated frame (goal <= 2 %)
//   Hash/<scene>      one state hash of the game as it stands after 300 frames (ns per hash)
//   Replay/<scene>    the recording played back headless with every hash checked; frames_per_s
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/replay/replay_player.h"
#include "engine/replay/state_hash.h"
#include "game/Levels/BaseLevelController.h"
#include "game/ReplayGame.h"
#include "game/Testing/MiniGameHarness.h"
#include "game/Testing/RandomPlayer.h"

namespace {

constexpr int kFrames = 600;
constexpr const char* kScenes[] = {"EngineDemo", "Level16", "Level21"};

game::HarnessOptions Options(const std::string& scene, uint32_t hashEvery) {
  auto o = game::HarnessOptions::For(scene).WithSeed(3).Alone();
  if (scene != "EngineDemo") o.WithVariant("Medium");
  if (hashEvery > 0) o.Recorded(hashEvery);
  return o;
}

// Seconds the frames took (the set-up left out); `recording` receives the replay when recorded.
// `hashEvery` 0: not recorded.
double Play(const std::string& scene, uint32_t hashEvery, engine::Replay* recording = nullptr) {
  game::MiniGameHarness h(Options(scene, hashEvery));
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

void Overhead(benchmark::State& state, std::string scene, uint32_t hashEvery) {
  engine::SetLogToStderr(false);
  double plain = 0, recorded = 0;
  for (auto _ : state) {
    double a = Play(scene, 0), b = Play(scene, hashEvery);
    plain += a;
    recorded += b;
    state.SetIterationTime(a + b);
  }
  double n = static_cast<double>(state.iterations()) * kFrames;
  state.counters["plain_us"] = plain / n * 1e6;
  state.counters["recorded_us"] = recorded / n * 1e6;
  state.counters["overhead_pct"] = plain > 0 ? (recorded - plain) / plain * 100 : 0;
}

void Hash(benchmark::State& state, std::string scene) {
  engine::SetLogToStderr(false);
  game::MiniGameHarness h(Options(scene, 0));
  game::testkit::RandomPlayer player(h, 7919);
  for (int f = 0; f < kFrames / 2; ++f) {
    player.Act();
    h.Step();
  }
  engine::Engine& e = h.App().engine();
  for (auto _ : state) benchmark::DoNotOptimize(engine::ComputeStateHash(e).combined);
  state.counters["objects"] = static_cast<double>(e.Objects().size());
}

void Replay(benchmark::State& state, std::string scene) {
  engine::SetLogToStderr(false);
  engine::Replay recording;
  Play(scene, 1, &recording);
  long frames = 0;
  for (auto _ : state) {
    auto d = game::VerifyReplay(recording);
    if (d) state.SkipWithError(d->Describe().c_str());
    frames += kFrames;
  }
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

const int kRegistered = [] {
  for (const char* scene : kScenes) {
    for (uint32_t every : {1u, 60u})
      benchmark::RegisterBenchmark((std::string("Overhead/") + scene + "/" + std::to_string(every)).c_str(), Overhead,
                                   std::string(scene), every)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond)
          ->Iterations(150)
          ->Repetitions(3)
          ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark((std::string("Hash/") + scene).c_str(), Hash, std::string(scene));
    benchmark::RegisterBenchmark((std::string("Replay/") + scene).c_str(), Replay, std::string(scene))
        ->Unit(benchmark::kMillisecond);
  }
  return 0;
}();

}  // namespace
