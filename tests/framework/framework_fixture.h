#pragma once
// A stand-in mini-game for the framework tests: it borrows the declared variants of a real
// level (so the draw and the time results are the real ones) and records which one ran.
#include <string>

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen_fit.h"
#include "game/Attributes/LevelDeclarations.h"
#include "game/GameSetup.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Kit/SceneFrame.h"
#include "game/Levels/LevelRegistry.h"

namespace fixture {

using namespace game;

inline std::string g_ran;

class ProbeController : public BaseLevelController {
 public:
  using BaseLevelController::BaseLevelController;
  VariantTable Variants() override {
    VariantTable out;
    const LevelDeclaration* d = FindLevelDeclaration(LevelKey());
    for (const VariantDeclaration& v : d->variants) {
      std::string method = v.method;
      out.push_back({method, [method] { g_ran = method; }});
    }
    return out;
  }
  int touchesBegan = 0, touchesMoved = 0, touchesEnded = 0;
  void HandleTouchBegin(int, engine::Vec3) override { ++touchesBegan; }
  void HandleToucheMoved(int, engine::Vec3) override { ++touchesMoved; }
  void HandleTouchEnded(int, engine::Vec3) override { ++touchesEnded; }
};

// Camera, screen borders and a probe controller (ProbeController or a test's own subclass),
// registered under the borrowed level's name.
template <class Probe>
inline void BuildProbeSceneWith(const std::string& level) {
  MakeSceneFrame();
  engine::CreateObject("Controller")->AddComponent<Probe>(level);
}

inline void BuildProbeScene(const std::string& level) { BuildProbeSceneWith<ProbeController>(level); }

inline void SetUpProbe(engine::Engine& e, const std::vector<std::string>& levels) {
  game::SetUpGame(e);
  for (const std::string& level : levels) e.RegisterScene(level, [level] { BuildProbeScene(level); });
}

}  // namespace fixture
