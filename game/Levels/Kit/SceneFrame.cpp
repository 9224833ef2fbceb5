#include "game/Levels/Kit/SceneFrame.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen_fit.h"

namespace game {

SceneFrame MakeSceneFrame(const CameraDef& def) {
  SceneFrame f;
  f.cameraObject = engine::CreateObject("Main Camera");
  f.cameraObject->SetTag("MainCamera");
  f.cameraObject->transform().SetPosition(def.position);
  f.camera = f.cameraObject->AddComponent<engine::Camera>();
  f.camera->SetBackgroundColor(def.background);
  f.cameraObject->AddComponent<engine::ScreenFit>();

  f.hardBorder = engine::CreateObject("HardBorder");
  f.left = engine::CreateObject("LeftBorder", f.hardBorder);
  f.top = engine::CreateObject("TopBorder", f.hardBorder);
  f.bottom = engine::CreateObject("BottomBorder", f.hardBorder);
  f.right = engine::CreateObject("RightBorder", f.hardBorder);
  f.left->transform().SetPosition({-8.89f, 0, 0});
  f.right->transform().SetPosition({8.89f, 0, 0});
  f.top->transform().SetPosition({0, 5, 0});
  f.bottom->transform().SetPosition({0, -5, 0});
  return f;
}

}  // namespace game
