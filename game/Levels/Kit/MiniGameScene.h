#pragma once
// One call starts a mini-game scene: the camera with its screen fit, "HardBorder" and its four
// border children, and the level controller on an object named after it. The builder then
// makes the rest of the scene and sets the controller's values; the controller wakes once the
// whole scene is built, so those values are in place by then.
//
//   auto scene = MakeMiniGameScene<Level21Controller>({.background = engine::Color::Hex(0x141638)});
//   scene.controller->Buttons = ...;
#include "engine/core/world.h"
#include "game/Levels/Kit/SceneFrame.h"

namespace game {

template <class Controller>
struct MiniGameScene {
  SceneFrame frame;
  Controller* controller = nullptr;
};

template <class Controller>
MiniGameScene<Controller> MakeMiniGameScene(const CameraDef& camera = {}) {
  MiniGameScene<Controller> scene;
  scene.frame = MakeSceneFrame(camera);
  engine::SceneObject* holder = engine::CreateObject("Controller");
  scene.controller = holder->template AddComponent<Controller>();
  holder->SetName(scene.controller->LevelKey() + "Controller");
  return scene;
}

}  // namespace game
