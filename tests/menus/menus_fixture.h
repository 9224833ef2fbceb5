#pragma once
// A headless game for the menu and cut-scene tests: the game's own scenes, stand-ins for the
// story hub and the mini-games the cut scenes lead into, saved files seeded before the first
// scene, and taps on scene objects.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/desktop_tilt.h"
#include "engine/platform/app.h"
#include "engine/render/camera.h"
#include "engine/render/screen_fit.h"
#include "game/GameSetup.h"
#include "game/Languages/Lang.h"
#include "game/Models/GameDataHelper.h"
#include "game/Models/GameDataSettingsHelper.h"
#include "game/Models/SoundManager.h"
#include "tests/framework/framework_fixture.h"

namespace menus {

using namespace game;
using engine::SceneObject;
using engine::Vec3;

inline void BuildStandInStory() {
  SceneObject* cam = engine::CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<engine::Camera>();
}

struct Options {
  std::string scene = "Menu";
  bool gyroscope = false;
  // The desktop's simulated phone in place of the device's sensors, as on a machine without any.
  bool desktop = false;
  // Runs with the data folder in place, before the first scene is built.
  std::function<void()> seed;
  std::vector<std::string> levels;
};

class Game {
 public:
  explicit Game(Options o = {}) {
    engine::AppOptions a;
    a.scene = "Blank";
    a.seed = 7;
    std::vector<std::string> levels = o.levels;
    app_ = std::make_unique<engine::HeadlessApp>(a, [levels](engine::Engine& e) {
      fixture::SetUpProbe(e, levels);
      e.RegisterScene("Blank", [] {});
      if (!e.HasScene("Story")) e.RegisterScene("Story", BuildStandInStory);
    });
    app_->Sensors().Mutable().hasGyroscope = o.gyroscope;
    if (o.desktop) {
      auto& input = app_->engine().input();
      input.SetSensors(std::make_unique<engine::DesktopTiltSensors>(input));
    }
    if (o.seed) o.seed();
    engine::Engine::Get().LoadSceneNow(o.scene);
  }
  ~Game() {
    app_.reset();
    SoundManager::Instance.Reset();
  }

  engine::HeadlessApp& App() { return *app_; }
  void Step(int frames = 1) { app_->Step(frames); }
  void Seconds(float s) { app_->Step(static_cast<int>(s * 60 + 0.5f)); }
  // Steps until `done`; false when `maxSeconds` pass first.
  bool Until(const std::function<bool()>& done, float maxSeconds) {
    return app_->StepUntil(done, static_cast<int>(maxSeconds * 60));
  }
  bool UntilScene(const std::string& name, float maxSeconds) {
    return Until([&] { return Scene() == name; }, maxSeconds);
  }
  // A tap on the object, then one frame for its release.
  void Tap(const SceneObject* o) {
    app_->TapWorld(o->transform().Position());
    app_->Step(2);
  }
  void TapAt(Vec3 world) {
    app_->TapWorld(world);
    app_->Step(2);
  }
  // A key pressed for a frame, then released.
  void Press(engine::Key key) {
    app_->Key(key, true);
    app_->Step();
    app_->Key(key, false);
    app_->Step();
  }
  static const std::string& Scene() { return engine::Engine::Get().ActiveSceneName(); }
  template <class T>
  static T* Find() {
    return engine::FindObjectOfType<T>();
  }
  // The plain transition's panel, while one is on the screen.
  static int Panels() {
    int n = 0;
    for (auto& o : engine::Engine::Get().Objects())
      if (!o->DestroyRequested() && o->Name() == "description") ++n;
    return n;
  }

 private:
  std::unique_ptr<engine::HeadlessApp> app_;
};

// Resets the language choice after a test that forced one.
struct LanguageGuard {
  ~LanguageGuard() { Lang::ResetForTesting(); }
};

}  // namespace menus
