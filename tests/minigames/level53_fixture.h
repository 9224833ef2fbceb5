/*
 * Runs one Level53 mini-game in a harness and gives the tests short ways to drive it and read its
 * state. Building a Game makes the options, starts the harness, takes the controller from it and
 * steps one frame, so the animals are there before a helper is called. Tap sends a touch at a
 * button's place; the other helpers look at the controller's fields or the live scene afresh on
 * every call, so their results belong to the current frame.
 */
#pragma once
// Plays "Memorize!" headless: watches the animals, waits for the question, taps a number,
// watches the count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/Levels/Level53/Level53Controller.h"
#include "game/Levels/Level53/Walk53Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "tests/support/held.h"

namespace l53 {

using namespace game;
using engine::TextLabel;
using engine::Vec3;

inline const char* const kVariants[] = {"Easy", "Easy2", "Medium", "Hard"};

// Every button has come up and finished fading in by then.
constexpr float kQuestionIn = 4.4f + 0.9f + 0.1f + 0.8f + 1.0f;

class Game {
 public:
  explicit Game(const std::string& variant, uint64_t seed = 1, int width = 1280, int height = 720, bool sound = false)
      : Game(Options(variant, seed, width, height, sound)) {}
  explicit Game(HarnessOptions options) : h(std::move(options)) {
    level = h.ControllerAs<Level53Controller>();
    h.Step();  // the animals come once the screen is fitted
  }

  static HarnessOptions Options(const std::string& variant, uint64_t seed, int width, int height, bool sound) {
    HarnessOptions o = HarnessOptions::For("Level53").WithVariant(variant).WithSeed(seed).WithSize(width, height).InWorldRun();
    if (sound) o.WithSoundManager();
    return o;
  }

  // Matches the button's name with the number's decimal text and returns null when none fits. Tap
  // uses the result unchecked, so it needs a number some button carries.
  SceneObject* Button(int number) const {
    for (const auto& b : level->Buttons)
      if (b && b->Name() == std::to_string(number)) return b.Get();
    return nullptr;
  }
  void Tap(int number) { h.TapWorld(Button(number)->transform().Position()); }
  int Right() const { return level->_correctCount; }
  // One above the right number, so 4 gives 5, but 9 gives 8 to keep it from becoming 10.
  int Wrong() const { return Right() == 9 ? 8 : Right() + 1; }

  std::vector<SceneObject*> Animals() const {
    std::vector<SceneObject*> out;
    for (const auto* group : {&level->_cats, &level->_dogs, &level->_elephants})
      for (const auto& a : *group)
        if (a) out.push_back(a.Get());
    return out;
  }
  std::vector<TextLabel*> CountLabels() const {
    std::vector<TextLabel*> out;
    for (TextLabel* l : engine::FindObjectsOfType<TextLabel>())
      if (l->sceneObject().Name() == "UnitValue(Clone)") out.push_back(l);
    return out;
  }
  // Returns -1, which no real alpha equals, when there is no object or no sprite.
  float Alpha(SceneObject* o) const {
    auto* s = o ? o->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
    return s ? s->GetColor().a : -1;
  }

  // Declared before the level so that the harness is built first and destroyed last.
  MiniGameHarness h;
  testsupport::Held<Level53Controller> level;
};

}  // namespace l53
