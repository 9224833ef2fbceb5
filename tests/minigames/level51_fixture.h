#pragma once
// Plays "Take altitude" headless: the tunnel, its obstacles and stars as they stand, and a
// pilot who keeps the flyer in the tunnel's middle, steers round obstacles and aims at a star.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "game/Levels/Level51/Level51Controller.h"
#include "game/Levels/Level51/Player51Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "tests/support/held.h"

namespace l51 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;

struct Shape {
  const char* name;
  int w, h;
};
inline const Shape kShapes[] = {{"16:9", 1280, 720}, {"4:3", 1024, 768}, {"20:9", 1600, 720}, {"21:9", 1680, 720}};

const Vec3 kTouch{0, -2, 0};  // low on the screen, far from the menu button

// Scene objects carrying `tag` (obstacles, stars), in creation order.
inline std::vector<SceneObject*> Tagged(const char* tag) {
  std::vector<SceneObject*> out;
  for (engine::Collider2D* c : engine::FindObjectsOfType<engine::Collider2D>())
    if (c->sceneObject().CompareTag(tag) && !c->sceneObject().DestroyRequested()) out.push_back(&c->sceneObject());
  return out;
}

// The height the pilot aims at: the tunnel's middle a little ahead, the far side of an obstacle
// close ahead, or a star close ahead.
inline float AimFor(Level51Controller& level) {
  const Vec3 p = level.Player->transform().Position();
  const float look = p.x + 1.2f;
  float aim = p.y, best = 1e9f;
  for (const auto& block : level.GetObstacles()) {
    if (!block || !block->ActiveInHierarchy()) continue;
    const float d = std::abs(block->transform().Position().x - look);
    if (d < best) best = d, aim = block->transform().Position().y;
  }
  const float centre = aim;
  for (SceneObject* o : Tagged("obstacle")) {
    const Vec3 q = o->transform().Position();
    if (q.x > p.x - 1 && q.x < p.x + 4) aim = q.y > centre ? centre - 1.1f : centre + 1.1f;
  }
  for (SceneObject* s : Tagged("goal")) {
    const Vec3 q = s->transform().Position();
    if (q.x > p.x - 0.5f && q.x < p.x + 3) aim = q.y;
  }
  return aim;
}

class Game {
 public:
  explicit Game(Shape shape = kShapes[0], uint64_t seed = 1)
      : Game(HarnessOptions::For("Level51").WithSeed(seed).WithSize(shape.w, shape.h).InWorldRun()) {}
  explicit Game(HarnessOptions options) : h(std::move(options)) {
    h.Step();
    level = h.ControllerAs<Level51Controller>();
    flyer = level->Player.Get();
  }
  float FlyerY() const { return flyer->transform().Position().y; }

  void Hold(bool down) {
    if (down == holding) return;
    holding = down;
    if (down)
      h.TouchDownWorld(1, kTouch);
    else
      h.TouchUpWorld(1, kTouch);
  }
  // Plays like the pilot for up to `seconds`; stops at the outcome.
  void Pilot(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !h.Outcome(); ++i) {
      const float aim = AimFor(*level), y = FlyerY();
      if (y < aim - 0.15f) Hold(true);
      else if (y > aim + 0.15f) Hold(false);
      h.Step();
    }
  }
  // Stops the flyer where it is, out of reach of walls, so the tunnel is laid only by the
  // test's own calls and the game never ends.
  void Freeze() {
    flyer->Collider->SetEnabled(false);
    flyer->moveSpeed = 0;
    flyer->HeightSpeed = 0;
    if (flyer->_heightSequence.IsActive()) flyer->_heightSequence.Kill();
    flyer->_currentHeightSpeed = 0;
  }
  float CameraY() const { return engine::Camera::Main()->transform().Position().y; }

  MiniGameHarness h;
  testsupport::Held<Level51Controller> level;
  testsupport::Held<Player51Controller> flyer;
  bool holding = false;
};

}  // namespace l51
