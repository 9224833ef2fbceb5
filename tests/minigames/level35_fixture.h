#pragma once
// Plays "Balance?" headless: looks at the two herds, taps a sign, watches the count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/text_label.h"
#include "game/Levels/Level35/Level35Controller.h"
#include "game/Levels/Level35/Unit35Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "tests/support/held.h"

namespace l35 {

using namespace game;
using engine::TextLabel;
using engine::Vec3;

inline const char* const kVariants[] = {"Easy", "Medium", "Hard1", "Hard2", "Hard3", "Special"};

class Game {
 public:
  explicit Game(const std::string& variant, uint64_t seed = 1, int width = 1280, int height = 720)
      : h(HarnessOptions::For("Level35").WithVariant(variant).WithSeed(seed).WithSize(width, height).InWorldRun()) {
    level = h.ControllerAs<Level35Controller>();
    h.Step();  // the herds come once the screen is fitted
  }

  TextLabel* Right() const { return level->RightSign(); }
  // A sign that is wrong for these herds.
  TextLabel* Wrong() const {
    for (TextLabel* s : Signs())
      if (s != Right()) return s;
    return nullptr;
  }
  std::vector<TextLabel*> Signs() const { return {level->Inferior.Get(), level->Superior.Get(), level->Equal.Get()}; }
  void Tap(const TextLabel* sign) { h.TapWorld(Level35Controller::Holder(sign)->transform().Position()); }
  float Scale(const TextLabel* sign) const { return sign->transform().LocalScale().x; }
  bool IsBlack(const TextLabel* sign) const {
    engine::Color c = sign->GetColor();
    return c.r < 0.01f && c.g < 0.01f && c.b < 0.01f;
  }
  // The numbers shown on the counted units.
  std::vector<TextLabel*> CountLabels() const {
    std::vector<TextLabel*> out;
    for (TextLabel* l : engine::FindObjectsOfType<TextLabel>())
      if (l->sceneObject().Name() == "UnitValue(Clone)") out.push_back(l);
    return out;
  }

  MiniGameHarness h;
  testsupport::Held<Level35Controller> level;
};

}  // namespace l35
