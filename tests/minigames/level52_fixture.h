#pragma once
// Plays "Burst the bubbles" headless: the bubbles on screen, oldest first, a player who bursts
// them, and bubbles planted by hand where a rule needs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/Level52/Bubble52Controller.h"
#include "game/Levels/Level52/Level52Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "tests/support/held.h"

namespace l52 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;

struct Shape {
  int w, h;
};
// 4:3 to 21:9.
inline constexpr Shape kShapes[] = {{1024, 768}, {1280, 720}, {2000, 900}, {2520, 1080}};

inline HarnessOptions Options(const std::string& variant, uint64_t seed, int width = 1280, int height = 720) {
  return HarnessOptions::For("Level52").WithVariant(variant).WithSeed(seed).WithSize(width, height).InWorldRun();
}

// The bubbles on screen, oldest (lowest sorting order) first.
inline std::vector<Bubble52Controller*> Bubbles() {
  std::vector<Bubble52Controller*> out;
  for (Bubble52Controller* b : engine::FindObjectsOfType<Bubble52Controller>())
    if (b->sceneObject().ActiveInHierarchy()) out.push_back(b);
  std::sort(out.begin(), out.end(), [](const Bubble52Controller* a, const Bubble52Controller* b) {
    return a->Renderer->SortingOrder() < b->Renderer->SortingOrder();
  });
  return out;
}

inline float Radius(const Bubble52Controller* b) { return b->Renderer->WorldBounds().Size().x / 2; }

class Game {
 public:
  explicit Game(const std::string& variant = "Easy", uint64_t seed = 1, int width = 1280, int height = 720)
      : Game(Options(variant, seed, width, height)) {}
  explicit Game(HarnessOptions options) : h(std::move(options)) { level = h.ControllerAs<Level52Controller>(); }

  void Tap(const Bubble52Controller* b) {
    ASSERT_NE(b, nullptr);
    h.TapWorld(b->transform().Position());
    h.Step();
  }
  // Bursts the oldest bubble every `everyFrames` frames until the level ends, `maxBursts` are
  // burst or `maxSeconds` pass; the number burst.
  int Burst(int everyFrames = 10, int maxBursts = 1000, float maxSeconds = 60) {
    int burst = 0, wait = 0;
    for (int f = 0; f < static_cast<int>(maxSeconds * 60) && burst < maxBursts && !h.Outcome(); ++f) {
      if (wait > 0) --wait;
      std::vector<Bubble52Controller*> on = Bubbles();
      if (wait == 0 && !on.empty()) {
        const int before = level->Count;
        h.TapWorld(on.front()->transform().Position());
        h.Step();
        burst += level->Count - before;
        wait = everyFrames - 1;
      } else {
        h.Step();
      }
    }
    return burst;
  }
  // A bubble from the pool at `at`, growing as a new one would, or held at its starting size.
  Bubble52Controller* Plant(Vec3 at, bool growing = false, bool star = false) {
    if (!level->_pool) h.Step();  // the pool is made before the first frame
    auto* b = dynamic_cast<Bubble52Controller*>(level->GetObstacle(at));
    if (!b) return nullptr;
    b->Initialization(star);
    if (!growing) b->StopGrowing();
    return b;
  }

  MiniGameHarness h;
  testsupport::Held<Level52Controller> level;
};

}  // namespace l52
