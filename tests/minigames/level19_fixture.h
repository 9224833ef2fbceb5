#pragma once
// Plays "Avoid cars, get the star" headless: the harness, the level and the bananas, and the
// winning driver of level19_driver.h.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/world.h"
#include "game/Testing/MiniGameHarness.h"
#include "level19_driver.h"
#include "tests/support/held.h"

namespace l19 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;

class Game {
 public:
  explicit Game(const char* variant, uint64_t seed = 1, std::optional<WorldRunContext> run = WorldRunContext{},
                int width = 1280, int height = 720, bool soundManager = false)
      : h(Options(variant, seed, run, width, height, soundManager)) {
    level = h.ControllerAs<Level19Controller>();
    // One frame for the bananas to wrap themselves, one for the wrappers to start.
    h.Step(2);
  }

  static HarnessOptions Options(const char* variant, uint64_t seed, std::optional<WorldRunContext> run, int w,
                                int hgt, bool soundManager) {
    HarnessOptions o = HarnessOptions::For("Level19").WithVariant(variant).WithSeed(seed).WithSize(w, hgt);
    if (run) o.InWorldRun(*run);
    if (soundManager) o.WithSoundManager();
    return o;
  }

  Banana19Controller* Banana(size_t i) const {
    return i < level->MadeBananas.size() && level->MadeBananas[i]
               ? level->MadeBananas[i]->GetComponent<Banana19Controller>()
               : nullptr;
  }
  SceneObjectToIncreaseCollider* Wrapper(size_t i) const {
    Banana19Controller* b = Banana(i);
    return b ? b->Wrapper.Get() : nullptr;
  }
  Vec3 BananaAt(size_t i) const { return Banana(i)->transform().Position(); }

  // Steps with the driver playing until the end or `seconds`.
  bool Drive(Driver& d, float seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60) && !h.Outcome(); ++f) {
      d(h.App());
      h.Step();
    }
    return h.Outcome().has_value();
  }

  // Drags banana `i` with `finger` by a straight finger movement from its own spot, in steps.
  void Drag(int finger, size_t i, Vec3 fingerMove, int steps = 10) {
    Vec3 at = BananaAt(i);
    h.TouchDownWorld(finger, at);
    h.Step();
    for (int s = 1; s <= steps; ++s) {
      h.TouchMoveWorld(finger, at + fingerMove * (static_cast<float>(s) / static_cast<float>(steps)));
      h.Step();
    }
  }

  MiniGameHarness h;
  testsupport::Held<Level19Controller> level;
};

}  // namespace l19
