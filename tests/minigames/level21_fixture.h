#pragma once
// Plays "Mental Calculation" headless the way a person would: read the problem on the focused
// UFO, work it out, tap the button that shows the answer.
#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/Level21/Level21Controller.h"
#include "game/Levels/Level21/Monster21Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "game/TextMesh/SimpleTextMesh.h"
#include "tests/support/held.h"

namespace l21 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;

// "12+7", "40-3", "6*9" -> the answer; none for "?" or anything else.
inline std::optional<int> Work(const std::string& problem) {
  size_t op = problem.find_first_of("+-*", 1);
  if (op == std::string::npos) return std::nullopt;
  int a = 0, b = 0;
  auto ra = std::from_chars(problem.data(), problem.data() + op, a);
  auto rb = std::from_chars(problem.data() + op + 1, problem.data() + problem.size(), b);
  if (ra.ec != std::errc() || rb.ec != std::errc()) return std::nullopt;
  switch (problem[op]) {
    case '+': return a + b;
    case '-': return a - b;
    default: return a * b;
  }
}

inline HarnessOptions Options(const std::string& variant, uint64_t seed, std::optional<WorldRunContext> run,
                              int width = 1280, int height = 720) {
  HarnessOptions o = HarnessOptions::For("Level21").WithVariant(variant).WithSeed(seed).WithSize(width, height);
  o.worldRun = run;
  return o;
}

class Game {
 public:
  explicit Game(const std::string& variant, uint64_t seed = 1,
                std::optional<WorldRunContext> run = WorldRunContext{}, int width = 1280, int height = 720)
      : h(Options(variant, seed, run, width, height)) {
    level = h.ControllerAs<Level21Controller>();
  }

  Monster21Controller* Focus() const { return level->_monsterFocus.Get(); }
  std::string Problem() const {
    Monster21Controller* f = Focus();
    return f && f->_header ? f->_header->text : std::string();
  }
  SceneObject* ButtonShowing(int value) const {
    for (auto& b : level->Buttons)
      if (b && b->GetComponent<SimpleTextMesh>()->text == std::to_string(value)) return b.Get();
    return nullptr;
  }
  SceneObject* ButtonNotShowing(int value) const {
    for (auto& b : level->Buttons)
      if (b && b->GetComponent<SimpleTextMesh>()->text != std::to_string(value)) return b.Get();
    return nullptr;
  }
  // One frame, with the outcome noted the moment it is decided.
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) h.StepSeconds(1.0f / 60);
  }
  void Tap(SceneObject* button) {
    ASSERT_NE(button, nullptr);
    h.TapWorld(button->transform().Position());
    Frame(2);
  }
  // Whether the focused UFO takes an answer now.
  bool Ready() const {
    Monster21Controller* f = Focus();
    return f && !f->IsInvincible() && Work(Problem()).has_value();
  }
  void StepUntilReady(float maxSeconds = 5) {
    for (int i = 0; i < maxSeconds * 60 && !Ready() && !h.Outcome(); ++i) Frame();
  }
  // Reads the focused problem, thinks for `thinkSeconds`, taps the answer. False when nothing was
  // asked in time or the answer was not on the buttons.
  bool AnswerRight(float thinkSeconds = 0) {
    StepUntilReady();
    if (!Ready()) return false;
    h.StepSeconds(thinkSeconds);
    if (!Ready()) return false;
    SceneObject* b = ButtonShowing(*Work(Problem()));
    if (!b) return false;
    Tap(b);
    return true;
  }
  bool AnswerWrong() {
    StepUntilReady();
    if (!Ready()) return false;
    Tap(ButtonNotShowing(*Work(Problem())));
    return true;
  }
  int Ufos() const { return static_cast<int>(engine::FindObjectsOfType<Monster21Controller>().size()); }
  float ButtonAlpha(int i) const { return level->Buttons[i]->GetComponent<engine::SpriteRenderer>()->GetColor().a; }
  int LabelAlpha(int i) const { return level->Buttons[i]->GetComponent<SimpleTextMesh>()->color.a; }

  MiniGameHarness h;
  testsupport::Held<Level21Controller> level;
};

}  // namespace l21
