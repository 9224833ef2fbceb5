#pragma once
// Plays "Spot the difference" headless: taps a view through its own camera, and looks at the
// four views the way a player does, to find the one that is not like the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/Levels/Level37/Level37Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "tests/support/held.h"

namespace l37 {

using namespace game;
using engine::Camera;
using engine::SceneObject;
using engine::Vec3;

inline std::array<Camera*, 4> Views(const Level37Controller& level) {
  return {level.Camera1.Get(), level.Camera2.Get(), level.Camera3.Get(), level.Camera4.Get()};
}

// What a view shows of its fruit: each picture with where it is, how big and how turned.
using Look = std::vector<std::tuple<const void*, long, long, long, long>>;

inline Look LookOf(const Camera& view) {
  Look look;
  for (engine::SpriteRenderer* s : engine::FindObjectsOfType<engine::SpriteRenderer>()) {
    const SceneObject& o = s->sceneObject();
    if (!s->IsActiveAndEnabled() || !view.Draws(o.Layer())) continue;
    int order = s->SortingOrder();
    bool fruit = (order >= Level37Controller::FruitOrder && order <= Level37Controller::FruitOrder + 1) ||
                 order == Level37Controller::RevealedOrder;
    if (!fruit) continue;
    Vec3 p = o.transform().Position();
    float angle = o.transform().EulerAngles().z;
    look.emplace_back(s->GetSprite().get(), std::lround(p.x * 20), std::lround(p.y * 20),
                      std::lround(o.transform().LocalScale().x * 40), std::lround(std::fmod(angle + 360, 360) / 4));
  }
  std::sort(look.begin(), look.end());
  return look;
}

// The view that is unlike the three others, as a player sees it; none when they do not agree.
inline std::optional<int> OddViewSeen(const Level37Controller& level) {
  auto views = Views(level);
  std::array<Look, 4> looks;
  for (int i = 0; i < 4; ++i) {
    if (!views[i]) return std::nullopt;
    looks[i] = LookOf(*views[i]);
  }
  for (int i = 0; i < 4; ++i) {
    const Look& a = looks[(i + 1) % 4];
    if (looks[(i + 2) % 4] == a && looks[(i + 3) % 4] == a && looks[i] != a) return i;
  }
  return std::nullopt;
}

// The centre of view `i` on the screen.
inline engine::Vec2 ViewCentre(engine::HeadlessApp& app, const Camera& view) {
  return app.WorldToScreen(view.transform().Position() + Vec3{0, 0, 10}, &view);
}

inline HarnessOptions Options(const std::string& variant, uint64_t seed, int width = 1280, int height = 720) {
  return HarnessOptions::For("Level37").WithVariant(variant).WithSeed(seed).WithSize(width, height).InWorldRun();
}

class Game {
 public:
  explicit Game(const std::string& variant, uint64_t seed = 1, int width = 1280, int height = 720)
      : h(Options(variant, seed, width, height)) {
    level = h.ControllerAs<Level37Controller>();
  }

  int OddIndex() const {
    auto views = Views(*level);
    for (int i = 0; i < 4; ++i)
      if (views[i] == level->_difference.Get()) return i;
    return -1;
  }
  int WrongIndex() const { return (OddIndex() + 1) % 4; }
  void TapView(int i) {
    Camera* view = Views(*level)[i];
    ASSERT_NE(view, nullptr);
    h.App().Tap(ViewCentre(h.App(), *view));
    h.Step(2);
  }
  // Steps until the mini-game ends; the seconds it took.
  float SecondsToTheEnd(float maxSeconds = 30) {
    float start = engine::Time::TimeSinceLevelLoad();
    h.StepUntilFinished(maxSeconds);
    return engine::Time::TimeSinceLevelLoad() - start;
  }
  engine::Color ColorOf(const engine::Ref<engine::SpriteRenderer>& s) const { return s ? s->GetColor() : engine::Color{}; }

  MiniGameHarness h;
  testsupport::Held<Level37Controller> level;
};

}  // namespace l37
