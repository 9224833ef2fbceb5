// One frame of the tween manager with 10,000 running tweens: moves of scene objects, looping or
// playing once (the target is under 1 ms), plain float values (the bookkeeping alone), sprite
// fades, and the same number of tweens spread over 1,000 sequences of ten (appended moves,
// joined scales, callbacks). The tweens loop for ever or last very long, so the count holds.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

using namespace engine;

namespace {

struct World {
  Engine engine;
  std::vector<SceneObject*> objects;
  std::vector<float> values;

  explicit World(int n) : values(static_cast<size_t>(n)) {
    for (int i = 0; i < n; ++i) objects.push_back(CreateObject("o"));
  }
  // Spreads the tweens over their loop so they do not all turn at the same frame.
  void Warm() {
    TweenManager& m = *TweenManager::Get();
    for (int i = 0; i < 97; ++i) m.Advance(1.0f / 60, 1.0f / 60);
  }
};

void Run(benchmark::State& state, World& w) {
  TweenManager& m = *TweenManager::Get();
  for (auto _ : state) m.Advance(1.0f / 60, 1.0f / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["active"] = Tween::ActiveCount();
  benchmark::DoNotOptimize(w.objects.data());
}

void BM_MoveTweens(benchmark::State& state) {
  World w(static_cast<int>(state.range(0)));
  for (size_t i = 0; i < w.objects.size(); ++i)
    Tween::Move(w.objects[i], {static_cast<float>(i % 100), 5, 0}, 0.5f + (i % 7) * 0.25f)
        .SetLoops(-1, LoopType::Yoyo);
  w.Warm();
  Run(state, w);
}
BENCHMARK(BM_MoveTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The common case: each tween plays once (long enough to outlast the measurement).
void BM_MoveTweensPlayingOnce(benchmark::State& state) {
  World w(static_cast<int>(state.range(0)));
  for (size_t i = 0; i < w.objects.size(); ++i)
    Tween::Move(w.objects[i], {static_cast<float>(i % 100), 5, 0}, 1e6f);
  w.Warm();
  Run(state, w);
}
BENCHMARK(BM_MoveTweensPlayingOnce)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FloatTweens(benchmark::State& state) {
  World w(static_cast<int>(state.range(0)));
  for (size_t i = 0; i < w.values.size(); ++i) {
    float* v = &w.values[i];
    Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1, 0.5f + (i % 7) * 0.25f)
        .SetLoops(-1, LoopType::Yoyo);
  }
  w.Warm();
  Run(state, w);
}
BENCHMARK(BM_FloatTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_SpriteFades(benchmark::State& state) {
  World w(static_cast<int>(state.range(0)));
  for (size_t i = 0; i < w.objects.size(); ++i)
    Tween::Fade(w.objects[i]->AddComponent<SpriteRenderer>(), 0, 0.5f + (i % 7) * 0.25f)
        .SetLoops(-1, LoopType::Yoyo);
  w.Warm();
  Run(state, w);
}
BENCHMARK(BM_SpriteFades)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TenStepSequences(benchmark::State& state) {
  World w(static_cast<int>(state.range(0)));
  for (size_t s = 0; s < w.objects.size() / 10; ++s) {
    Sequence seq = Tween::Sequence();
    for (size_t k = 0; k < 10; ++k) {
      SceneObject* o = w.objects[s * 10 + k];
      if (k % 4 == 3) {
        seq.Join(Tween::Scale(o, 1.5f, 0.2f));
      } else {
        seq.Append(Tween::Move(o, {static_cast<float>(k), 1, 0}, 0.2f));
      }
      if (k % 5 == 0) seq.AppendCallback([] {});
    }
    seq.SetLoops(-1, LoopType::Yoyo);
  }
  w.Warm();
  Run(state, w);
}
BENCHMARK(BM_TenStepSequences)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
