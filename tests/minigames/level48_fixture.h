#pragma once
// Plays "Elephant Hunt" headless: the elephants on screen, a hunter who taps the ones he can
// see, and the numbers the rules are checked against.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/Level48/Dog48Controller.h"
#include "game/Levels/Level48/Elephant48Controller.h"
#include "game/Levels/Level48/Level48Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "tests/support/held.h"

namespace l48 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;

// Above this line an elephant is out of the bushes and in plain sight.
constexpr float kBushTop = -4.0f;

inline HarnessOptions Options(uint64_t seed, std::optional<WorldRunContext> run = WorldRunContext{},
                              int width = 1280, int height = 720) {
  HarnessOptions o = HarnessOptions::For("Level48").WithVariant("Easy").WithSeed(seed).WithSize(width, height);
  o.worldRun = run;
  return o;
}

// Every elephant in the scene, in creation order.
inline std::vector<Elephant48Controller*> Elephants() { return engine::FindObjectsOfType<Elephant48Controller>(); }

inline bool Flying(const Elephant48Controller* e) { return e && !e->StopMoving; }

// Its middle is on the screen and above the bushes: a player sees it and can tap it.
inline bool InSight(const Elephant48Controller* e) {
  engine::Camera* cam = engine::Camera::Main();
  if (!e || !cam) return false;
  const Vec3 p = e->transform().Position(), c = cam->transform().Position();
  return p.y > kBushTop + 0.5f && p.y < c.y + cam->OrthographicSize() - 0.5f &&
         std::abs(p.x - c.x) < cam->HalfWidth() - 0.5f;
}

class Game {
 public:
  explicit Game(uint64_t seed = 1, std::optional<WorldRunContext> run = WorldRunContext{}, int width = 1280,
                int height = 720)
      : h(Options(seed, run, width, height)) {
    level = h.ControllerAs<Level48Controller>();
  }

  // The first flying elephant in plain sight, if any.
  Elephant48Controller* Target() const {
    for (Elephant48Controller* e : Elephants())
      if (Flying(e) && InSight(e) && !h.NearMenuButton(e->transform().Position())) return e;
    return nullptr;
  }
  // Taps where the elephant is (its body), then lets the tap land.
  void Tap(const Elephant48Controller* e) {
    ASSERT_NE(e, nullptr);
    h.TapWorld(e->transform().Position());
    h.Step(2);
  }
  // Hunts until `hits` elephants are down or `maxSeconds` have passed; the number knocked down.
  int Hunt(int hits, float maxSeconds = 60) {
    int down = 0;
    for (int f = 0; f < static_cast<int>(maxSeconds * 60) && down < hits && !h.Outcome(); ++f) {
      if (Elephant48Controller* e = Target()) {
        engine::Ref<Elephant48Controller> ref = e;
        h.TapWorld(e->transform().Position());
        h.Step(2);
        if (ref && ref->StopMoving) ++down;
      } else {
        h.Step();
      }
    }
    return down;
  }
  int Filled() const { return level->GetCompletedCount(); }

  MiniGameHarness h;
  testsupport::Held<Level48Controller> level;
};

}  // namespace l48
