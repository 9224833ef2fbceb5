#include "world_play.h"

#include <gtest/gtest.h>

#include "game/CutScenes/Tutorial/HelpTilt.h"
#include "game/Levels/LevelManagement2.h"
#include "pilots.h"
#include "steering.h"
#include "tests/flow/flow_fixture.h"

using namespace game;

namespace worlds {

Story* Hub() { return engine::FindObjectOfType<Story>(); }

// Waits for the hub, then taps the button of `world` as a finger would.
void TapWorldButton(engine::HeadlessApp& app, const std::string& world) {
  ASSERT_TRUE(app.StepUntil([] { return flow::ActiveScene() == "Story" && Hub(); }, 60 * 10));
  app.Step(150);  // the buttons have come in
  ButtonUi* button = Hub()->FindButton(world);
  ASSERT_NE(button, nullptr) << world;
  app.TapWorld(button->transform().Position());
  app.Step(3);
}

// A help scene: wait until it takes a touch, touch, and be back in the hub.
void ReadHelp(engine::HeadlessApp& app, const std::string& scene) {
  ASSERT_TRUE(app.StepUntil([&] { return flow::ActiveScene() == scene; }, 60 * 5)) << scene;
  ASSERT_TRUE(app.StepUntil(
      [] {
        auto* help = engine::FindObjectOfType<HelpScene>();
        return help && help->CanBeTouched();
      },
      60 * 10));
  app.Step(30);
  app.TapWorld({0, 0, 0});
  ASSERT_TRUE(app.StepUntil([] { return flow::ActiveScene() == "Story"; }, 60 * 5)) << "after " << scene;
}


// Plays the running world with each mini-game's winning player until the hub comes back.
WorldPlayed PlayWorld(engine::HeadlessApp& app) {
  WorldPlayed out;
  std::string previous;
  pilots::Pilot pilot;
  BaseLevelController* recorded = nullptr;
  for (int f = 0; f < 60 * 60 * 5; ++f) {
    app.Step();
    const std::string now = flow::ActiveScene();
    if (now != previous) {
      // Between mini-games a person lets go of the keys and holds the phone still and level:
      // what one game's player held must not steer the next.
      for (engine::Key k : {engine::Keys::A, engine::Keys::D, engine::Keys::Q, engine::Keys::Left, engine::Keys::Right})
        app.Key(k, false);
      engine::SensorReading& s = app.Sensors().Mutable();
      s.rotationRate = {};
      s.acceleration = s.gravity = steering::Gravity(0);
      if (flow::IsMiniGame(now)) {
        out.games.push_back(now);
        pilot = pilots::WinnerFor(now);
        recorded = nullptr;
      }
      if (now == "Story") {
        out.end = now;
        return out;
      }
      previous = now;
    }
    if (!flow::IsMiniGame(now)) continue;
    if (!pilot) {
      out.end = "<no winning player for " + now + ">";
      return out;
    }
    auto* level = engine::FindObjectOfType<BaseLevelController>();
    if (level && level->IsFinish() && level != recorded && level->FinishSuccess) {
      out.won.push_back(*level->FinishSuccess);
      recorded = level;
    }
    pilot(app);  // every frame of the scene: a pilot also lets go of the screen at the end
  }
  out.end = "<timeout on " + flow::ActiveScene() + ">";
  return out;
}

}  // namespace worlds
