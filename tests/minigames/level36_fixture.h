#pragma once
// Plays "Do not get crushed" headless: the pillars, the crusher and the cat as a player sees
// them, and a dodger that taps the arrow buttons to stand under an open piece.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/platform/app.h"
#include "game/Levels/Level36/Level36Controller.h"
#include "game/Levels/Level36/Level36Layout.h"
#include "game/Levels/Level36/Player36Controller.h"
#include "game/Testing/MiniGameHarness.h"

namespace l36 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;

inline Vec3 ButtonAt(const Level36Controller& level, bool left) {
  const auto& b = left ? level.LeftButton : level.RightButton;
  return b ? b->sceneObject().transform().Position() : Vec3{};
}

// The open piece nearest the cat, or none.
inline std::optional<int> NearestOpen(const Level36Controller& level, int from) {
  std::optional<int> best;
  for (int i = 0; i < level.PieceCount(); ++i)
    if (level.IsOpen(i) && (!best || std::abs(i - from) < std::abs(*best - from))) best = i;
  return best;
}

// One frame of a player who, while a drop is on its way, taps towards the nearest open piece
// (a tap every other frame: down, then up).
struct Dodger {
  bool tapped = false;
  void Act(engine::HeadlessApp& app) {
    if (tapped) {
      tapped = false;
      return;
    }
    auto* level = engine::FindObjectOfType<Level36Controller>();
    Player36Controller* cat = level ? level->Player36.Get() : nullptr;
    if (!level || !cat || !level->_ceilingGoesDown || !cat->CanMove()) return;
    const std::optional<int> target = NearestOpen(*level, cat->Position);
    if (!target || *target == cat->Position) return;
    app.TapWorld(ButtonAt(*level, *target < cat->Position));
    tapped = true;
  }
};

class Game {
 public:
  explicit Game(const std::string& variant = "Hard2", uint64_t seed = 1,
                std::optional<WorldRunContext> run = WorldRunContext{}, int width = 1280, int height = 720,
                bool soundManager = false)
      : h(Options(variant, seed, run, width, height, soundManager)) {
    level = h.ControllerAs<Level36Controller>();
  }

  static HarnessOptions Options(const std::string& variant, uint64_t seed, std::optional<WorldRunContext> run, int w,
                                int hgt, bool soundManager = false) {
    HarnessOptions o = HarnessOptions::For("Level36").WithVariant(variant).WithSeed(seed).WithSize(w, hgt);
    o.worldRun = run;
    if (soundManager) o.WithSoundManager();
    return o;
  }

  Player36Controller* Cat() const { return level ? level->Player36.Get() : nullptr; }

  // Plays with the dodger until the end or `seconds`; true when it ended.
  bool Dodge(float seconds) {
    for (int f = 0; f < seconds * 60 && !h.Outcome(); ++f) {
      dodger.Act(h.App());
      h.Step();
    }
    return h.Outcome().has_value();
  }

  MiniGameHarness h;
  engine::Ref<Level36Controller> level;
  Dodger dodger;
};

}  // namespace l36
