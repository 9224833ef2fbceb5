#pragma once
// One game of "Rocket!" through the harness, and the ways the tests fly it.
#include <cstdint>
#include <string>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/Levels/Level39/Level39Controller.h"
#include "game/Levels/Level39/Player39Container.h"
#include "game/Levels/Level39/Player39Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "level39_steer.h"
#include "tests/support/held.h"

namespace level39test {

struct Shape {
  const char* name;
  int w, h;
};
inline const Shape kShapes[] = {{"16:9", 1280, 720}, {"4:3", 1024, 768}, {"20:9", 1600, 720}, {"21:9", 1680, 720}};
inline const char* const kVariants[] = {"Easy", "MediumDoubleSide"};

struct Game {
  Game(std::string variant, uint64_t seed = 1, Shape shape = kShapes[0], bool sounds = false)
      : h(Options(std::move(variant), seed, shape, sounds)) {
    h.Step();
    level = h.ControllerAs<game::Level39Controller>();
    rocket = level->Player39Controller.Get();
    carrier = engine::FindObjectOfType<game::Player39Container>();
  }

  static game::HarnessOptions Options(std::string variant, uint64_t seed, Shape shape, bool sounds) {
    auto o = game::HarnessOptions::For("Level39").WithVariant(std::move(variant)).WithSeed(seed).WithSize(shape.w, shape.h)
                 .InWorldRun();
    if (sounds) o.WithSoundManager();
    return o;
  }

  // Mid-screen, a little low: far from the menu button.
  engine::Vec3 Touch() const {
    engine::Vec3 c = engine::Camera::Main()->transform().Position();
    return {c.x, c.y - 2, 0};
  }
  void Hold(bool down) {
    if (down == holding) return;
    holding = down;
    if (down)
      h.TouchDownWorld(1, Touch());
    else
      h.TouchUpWorld(1, Touch());
  }
  // Flies the middle of the corridor into the first star, for at most `seconds`.
  void Pilot(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !h.Outcome(); ++i) {
      Hold(level39steer::WantsHold(*level));
      h.Step();
    }
  }
  // Puts the rocket out of harm's way and far ahead, so each frame builds one segment.
  void BuildOnly() {
    rocket->Collider->SetEnabled(false);
    carrier->transform().SetPosition({1e5f, 0, 0});
  }

  game::MiniGameHarness h;
  testsupport::Held<game::Level39Controller> level;
  testsupport::Held<game::Player39Controller> rocket;
  testsupport::Held<game::Player39Container> carrier;
  bool holding = false;
};

}  // namespace level39test
