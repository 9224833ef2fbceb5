#pragma once
// Shared pieces of the game-flow tests: a headless game with stand-in mini-games, a plain
// scene whose controller is a LoaderScene, and a log catcher.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/app.h"
#include "engine/render/camera.h"
#include "engine/render/screen_fit.h"
#include "game/Testing/LogCapture.h"
#include "game/GameSetup.h"
#include "game/Levels/LevelManagement/LoaderScene.h"
#include "game/Models/GameDataHelper.h"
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

// A new empty data folder per app: the headless default is named after the app's address,
// which the next app of the same test process may well reuse.
inline std::filesystem::path FreshDataDir() {
  struct Cleanup {
    std::vector<std::filesystem::path> dirs;
    ~Cleanup() {
      std::error_code ec;
      for (auto& d : dirs) std::filesystem::remove_all(d, ec);
    }
  };
  static Cleanup made;
  static int n = 0;
  auto dir = std::filesystem::temp_directory_path() /
             ("miniworlds-flow-" + std::to_string(static_cast<long>(getpid())) + "-" + std::to_string(++n));
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  made.dirs.push_back(dir);
  return dir;
}

// The game's own set-up, the probe scene, and stand-ins for the given mini-games.
inline std::unique_ptr<engine::HeadlessApp> MakeApp(const std::string& first, std::vector<std::string> levels = {},
                                                    uint64_t seed = 1) {
  engine::AppOptions o;
  o.scene = first;
  o.seed = seed;
  o.dataDir = FreshDataDir();
  return std::make_unique<engine::HeadlessApp>(o, [levels](engine::Engine& e) {
    fixture::SetUpProbe(e, levels);
    e.RegisterScene("LoaderProbe", BuildLoaderProbe);
  });
}

inline const std::string& ActiveScene() { return engine::Engine::Get().ActiveSceneName(); }

// Plays a world run through stand-in mini-games: each time one is running, it ends with the
// next result of `results` ('W' win, 'L' loss) and the score `scoreOf(k)` of the k-th game.
struct Played {
  std::vector<std::string> games;  // the mini-games in the order they were played
  std::string end;                 // the scene the run ended on
  int lastVisitFrames = 0;         // frames spent on the last visit of the transition scene
};

inline bool IsMiniGame(const std::string& scene) { return scene.rfind("Level", 0) == 0 && scene != "LevelList"; }

inline Played PlayRun(engine::HeadlessApp& app, const std::string& results,
                      std::function<int(int)> scoreOf = nullptr, const std::string& until = "Story",
                      int maxFrames = 60 * 60 * 10) {
  Played out;
  size_t k = 0;
  std::string previous = ActiveScene();
  int visitFrames = 0;
  for (int f = 0; f < maxFrames; ++f) {
    app.Step();
    const std::string& now = ActiveScene();
    if (now != previous) {
      if (previous == BaseController::CutSceneTutorialTransitionName) out.lastVisitFrames = visitFrames;
      visitFrames = 0;
      if (IsMiniGame(now)) out.games.push_back(now);
      if (now == until && f > 0) {
        out.end = now;
        return out;
      }
      previous = now;
    }
    ++visitFrames;
    if (!IsMiniGame(now)) continue;
    auto* level = engine::FindObjectOfType<BaseLevelController>();
    // Once the objective panel has let time run.
    if (!level || level->IsFinish() || engine::Time::TimeSinceLevelLoad() < 0.3) continue;
    if (k >= results.size()) {
      out.end = "<out of results in " + now + ">";
      return out;
    }
    level->Finish(results[k] == 'W', scoreOf ? scoreOf(static_cast<int>(k)) : 0);
    ++k;
  }
  out.end = "<timeout on " + ActiveScene() + ">";
  return out;
}

// Saved progress for a test: completed worlds, the last one, records.
inline void SeedProgress(const std::vector<std::string>& completed, const std::string& last = "",
                         const std::vector<std::pair<std::string, int>>& records = {}) {
  GameData data;
  for (auto& c : completed) data.CompletedWorlds.Add(c);
  if (!last.empty()) data.LastSuccessfulWorld = last;
  if (!records.empty()) {
    data.Records.emplace();
    for (auto& [k, v] : records) data.Records->Set(k, v);
  }
  GameDataHelper::SaveFile(data);
}

// The game on a device with or without a gyroscope, stand-ins for `levels`, opened on the
// probe scene so that a test can seed the progress before it loads the hub.
inline std::unique_ptr<engine::HeadlessApp> MakeDevice(bool gyroscope, std::vector<std::string> levels = {},
                                                       int width = 1280, uint64_t seed = 0) {
  engine::AppOptions o;
  o.scene = "LoaderProbe";
  o.width = width;
  o.seed = seed;
  o.dataDir = FreshDataDir();
  auto app = std::make_unique<engine::HeadlessApp>(o, [levels](engine::Engine& e) {
    fixture::SetUpProbe(e, levels);
    e.RegisterScene("LoaderProbe", BuildLoaderProbe);
  });
  app->Sensors().Mutable().hasGyroscope = gyroscope;
  return app;
}

// Every log line while it lives.
using LogCatcher = game::testkit::LogCapture;

}  // namespace flow
