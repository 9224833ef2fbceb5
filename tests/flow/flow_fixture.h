#pragma once
// Shared pieces of the game-flow tests: a headless game with stand-in mini-games, a plain
// scene whose controller is a LoaderScene, and a log catcher.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/app.h"
#include "engine/render/camera.h"
#include "engine/render/screen_fit.h"
#include "game/GameSetup.h"
#include "game/Levels/LevelManagement/LoaderScene.h"
#include "tests/framework/framework_fixture.h"

namespace flow {

using namespace game;

class ProbeLoader : public LoaderScene {};

inline ProbeLoader* g_loader = nullptr;

inline void BuildLoaderProbe() {
  SceneObject* cam = engine::CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<engine::Camera>();
  cam->AddComponent<engine::ScreenFit>();
  SceneObject* hard = engine::CreateObject("HardBorder");
  for (const char* n : {"LeftBorder", "TopBorder", "BottomBorder", "RightBorder"}) engine::CreateObject(n, hard);
  g_loader = engine::CreateObject("Controller")->AddComponent<ProbeLoader>();
  LoaderScene::CreateControlIcons(*g_loader);
}

// The game's own set-up, the probe scene, and stand-ins for the given mini-games.
inline std::unique_ptr<engine::HeadlessApp> MakeApp(const std::string& first, std::vector<std::string> levels = {},
                                                    uint64_t seed = 1) {
  engine::AppOptions o;
  o.scene = first;
  o.seed = seed;
  return std::make_unique<engine::HeadlessApp>(o, [levels](engine::Engine& e) {
    fixture::SetUpProbe(e, levels);
    e.RegisterScene("LoaderProbe", BuildLoaderProbe);
  });
}

inline const std::string& ActiveScene() { return engine::Engine::Get().ActiveSceneName(); }

// Every log line while it lives.
class LogCatcher {
 public:
  LogCatcher() {
    id_ = engine::AddLogSink([this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
  }
  ~LogCatcher() { engine::RemoveLogSink(id_); }
  bool Contains(const std::string& part) const {
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  int id_ = 0;
};

}  // namespace flow
