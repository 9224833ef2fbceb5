#pragma once
// An empty scene to put tilt-steered actors in, with scripted sensors and keys, stepped at
// exactly 1/60 s. Device tilt is given in degrees to the right, the device held upright.
#include "../support/log_watch.h"
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/platform/app.h"

namespace bench {

constexpr float kFrame = 1.0f / 60.0f;

// Gravity as an upright device tilted `degrees` to the right sees it.
inline engine::Vec3 Tilted(float degrees) {
  float r = degrees * engine::kDeg2Rad;
  return {std::sin(r), -std::cos(r), 0};
}

class TiltBench {
 public:
  TiltBench() {
    engine::AppOptions o;
    o.scene = "Bench";
    app_ = std::make_unique<engine::HeadlessApp>(o, [](engine::Engine& e) { e.RegisterScene("Bench", [] {}); });
  }

  engine::HeadlessApp& App() { return *app_; }
  engine::SensorReading& Sensors() { return app_->Sensors().Mutable(); }

  void Tilt(float degrees) {
    Sensors().hasAccelerometer = true;
    Sensors().acceleration = Sensors().gravity = Tilted(degrees);
  }
  void Turn(float radiansPerSecond) {
    Sensors().hasGyroscope = true;
    Sensors().rotationRate = {0, 0, radiansPerSecond};
  }

  // Awake runs at once, after `configure`: the actor sees the sensors as they are now.
  template <class T, class F>
  T* Spawn(F configure) {
    engine::SceneObject* o = engine::CreateObject("actor");
    o->SetActive(false);
    T* actor = o->AddComponent<T>();
    configure(*actor);
    o->SetActive(true);
    return actor;
  }
  template <class T>
  T* Spawn() {
    return Spawn<T>([](T&) {});
  }

  void Step(int frames = 1) { app_->Step(frames); }

 private:
  std::unique_ptr<engine::HeadlessApp> app_;
};

using testsupport::LogWatch;

}  // namespace bench
