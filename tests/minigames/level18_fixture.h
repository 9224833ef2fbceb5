#pragma once
// Plays "Remember the animals" headless the way a person would: look at the cards while the
// animals show, remember where each one lies, then tap the twin of the card turned up.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/Level18/Level18Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "tests/support/held.h"

namespace l18 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;

inline const char* const kVariants[] = {"Easy", "Medium", "Hard"};

struct VariantShape {
  const char* name;
  int pairs;
  float barScale, rememberSeconds;
};
inline const VariantShape kShapes[] = {{"Easy", 3, 1300, 3}, {"Medium", 4, 1800, 4}, {"Hard", 5, 2300, 4.5f}};

inline HarnessOptions Options(const std::string& variant, uint64_t seed,
                              std::optional<WorldRunContext> run = WorldRunContext{}, int width = 1280,
                              int height = 720) {
  HarnessOptions o = HarnessOptions::For("Level18").WithVariant(variant).WithSeed(seed).WithSize(width, height);
  o.worldRun = run;
  return o;
}

// How much of a card's animal shows: 1 uncovered, 0 hidden.
inline float Showing(const SceneObject* dice) {
  SceneObject* cover = Level18Controller::CoverOf(const_cast<SceneObject*>(dice));
  auto* sprite = cover ? cover->GetComponent<engine::SpriteRenderer>() : nullptr;
  return sprite ? 1 - sprite->GetColor().a : 1;
}

// What a player has seen: the animal at each place, read off the cards while they showed.
struct Memory {
  std::vector<std::pair<Vec3, std::string>> seen;

  void Look(const Level18Controller* c) {
    if (c->_selectedDice) return;  // from here on only the question card shows
    for (const auto& d : c->_dices) {
      if (!d || Showing(d.Get()) < 0.9f) continue;
      Vec3 p = d->transform().Position();
      bool known = false;
      for (auto& [q, tag] : seen) known = known || Vec3::Distance(p, q) < 0.1f;
      if (!known) seen.emplace_back(p, d->Tag());
    }
  }
  std::optional<std::string> At(Vec3 p) const {
    for (auto& [q, tag] : seen)
      if (Vec3::Distance(p, q) < 0.1f) return tag;
    return std::nullopt;
  }
  // The remembered place of the twin of the card at `question`.
  std::optional<Vec3> Twin(Vec3 question, const std::string& animal) const {
    for (auto& [q, tag] : seen)
      if (tag == animal && Vec3::Distance(q, question) > 0.1f) return q;
    return std::nullopt;
  }
  std::optional<Vec3> Other(const std::string& animal) const {
    for (auto& [q, tag] : seen)
      if (tag != animal) return q;
    return std::nullopt;
  }
};

class Game {
 public:
  explicit Game(const std::string& variant, uint64_t seed = 1, std::optional<WorldRunContext> run = WorldRunContext{},
                int width = 1280, int height = 720)
      : h(Options(variant, seed, run, width, height)), level(h.ControllerAs<Level18Controller>()) {}

  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      memory.Look(level);
      h.Step();
    }
  }
  void Seconds(float s) { Frame(static_cast<int>(s * 60 + 0.5f)); }
  // Plays, looking, until the question card is turned up; false if it never is.
  bool UntilQuestion(float maxSeconds = 10) {
    for (int i = 0; i < maxSeconds * 60 && !level->_selectedDice; ++i) Frame();
    return level->_selectedDice != nullptr;
  }
  Vec3 Question() const { return level->_selectedDice->transform().Position(); }
  // The question card as the player sees it: the animal shows on it.
  std::string QuestionAnimal() const { return level->_selectedDice->Tag(); }
  void Tap(Vec3 world) {
    h.TapWorld(world);
    Frame(2);
  }
  float MatchBar() const { return level->_counterMatch->transform().LocalScale().x; }

  MiniGameHarness h;
  testsupport::Held<Level18Controller> level;
  Memory memory;
};

}  // namespace l18
