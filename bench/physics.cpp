// A physics step through the engine against raw Box2D on the same scene: N boxes and circles
// falling into a bin and piling up, 600 steps (10 s of game time) from the same start.
// BM_StepOverhead runs both side by side and reports each per step and their ratio.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"

namespace {

using namespace engine;

constexpr int kSteps = 600;
constexpr float kDt = 1.0f / 60.0f;
constexpr float kBinWidth = 30;

struct Spot {
  float x, y;
  bool circle;
};

std::vector<Spot> Layout(int n) {
  std::vector<Spot> spots;
  const int columns = static_cast<int>((kBinWidth - 2) / 0.6f);
  for (int i = 0; i < n; ++i) {
    int row = i / columns, col = i % columns;
    // Odd rows shifted so that the pile does not stand in perfect columns.
    spots.push_back({-kBinWidth / 2 + 1 + col * 0.6f + (row % 2) * 0.15f, 1 + row * 0.6f, i % 2 == 1});
  }
  return spots;
}

// The bin: a floor and two walls.
struct Wall {
  float x, y, w, h;
};
const Wall kWalls[] = {{0, -0.5f, kBinWidth + 2, 1}, {-kBinWidth / 2 - 0.5f, 20, 1, 40}, {kBinWidth / 2 + 0.5f, 20, 1, 40}};

class RawBox2D {
 public:
  explicit RawBox2D(int n) : world_({0, -9.81f}) {
    world_.SetAllowSleeping(false);  // as the engine runs it
    for (const Wall& w : kWalls) {
      b2BodyDef def;
      def.position.Set(w.x, w.y);
      b2PolygonShape box;
      box.SetAsBox(w.w / 2, w.h / 2);
      world_.CreateBody(&def)->CreateFixture(&box, 0);
    }
    for (const Spot& s : Layout(n)) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(s.x, s.y);
      def.angularDamping = 0.05f;
      b2Body* body = world_.CreateBody(&def);
      b2FixtureDef fd;
      b2PolygonShape box;
      b2CircleShape circle;
      box.SetAsBox(0.25f, 0.25f);
      circle.m_radius = 0.25f;
      fd.shape = s.circle ? static_cast<b2Shape*>(&circle) : &box;
      fd.density = 1;
      fd.friction = 0.4f;
      body->CreateFixture(&fd);
      // Mass 1 with the shape's inertia, as Rigidbody2D sets it.
      b2MassData md;
      body->GetMassData(&md);
      md.I *= 1 / md.mass;
      md.mass = 1;
      body->SetMassData(&md);
    }
  }
  void Step() { world_.Step(kDt, 8, 3); }

 private:
  b2World world_;
};

class Listener : public Behaviour {
 public:
  int stays = 0;
  void OnCollisionStay2D(const Collision2D&) override { ++stays; }
};

class EngineScene {
 public:
  EngineScene(int n, bool listeners) {
    for (const Wall& w : kWalls) {
      SceneObject* o = CreateObject("wall");
      o->transform().SetPosition({w.x, w.y, 0});
      o->AddComponent<BoxCollider2D>()->SetSize({w.w, w.h});
    }
    for (const Spot& s : Layout(n)) {
      SceneObject* o = CreateObject(s.circle ? "ball" : "crate");
      o->transform().SetPosition({s.x, s.y, 0});
      o->AddComponent<Rigidbody2D>();
      if (s.circle) o->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
      else o->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
      if (listeners) o->AddComponent<Listener>();
    }
  }
  void Step() { engine_.RunFrame(kDt); }

 private:
  Engine engine_;  // one step of 1/60 s per frame
};

void BM_Box2DStep(benchmark::State& state) {
  RawBox2D raw(static_cast<int>(state.range(0)));
  for (auto _ : state) raw.Step();
}

void BM_EngineStep(benchmark::State& state) {
  EngineScene scene(static_cast<int>(state.range(0)), false);
  for (auto _ : state) scene.Step();
}

// Every body has a behaviour that hears its contacts: the cost of the reports themselves.
void BM_EngineStepWithListeners(benchmark::State& state) {
  EngineScene scene(static_cast<int>(state.range(0)), true);
  for (auto _ : state) scene.Step();
}

void BM_StepOverhead(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  RawBox2D raw(static_cast<int>(state.range(0)));
  EngineScene scene(static_cast<int>(state.range(0)), false);
  double rawSeconds = 0, engineSeconds = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    raw.Step();
    auto t1 = Clock::now();
    scene.Step();
    auto t2 = Clock::now();
    rawSeconds += std::chrono::duration<double>(t1 - t0).count();
    engineSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["box2d_us"] = benchmark::Counter(rawSeconds * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["engine_us"] = benchmark::Counter(engineSeconds * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = engineSeconds / rawSeconds;
}

}  // namespace

BENCHMARK(BM_Box2DStep)->Arg(50)->Arg(200)->Arg(1000)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineStep)->Arg(50)->Arg(200)->Arg(1000)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineStepWithListeners)->Arg(50)->Arg(200)->Arg(1000)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepOverhead)->Arg(50)->Arg(200)->Arg(1000)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);
