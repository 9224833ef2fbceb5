/*
 * Builds the camera and the four screen borders a scene starts from, and hands them back together
 * in one struct. The borders are children of one "HardBorder" object and are first placed half a
 * design size from the camera's centre.
 */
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
  auto* fit = f.cameraObject->AddComponent<engine::ScreenFit>();
  fit->designWidth = def.design.x;
  fit->designHeight = def.design.y;

  f.hardBorder = engine::CreateObject("HardBorder");
  f.left = engine::CreateObject("LeftBorder", f.hardBorder);
  f.top = engine::CreateObject("TopBorder", f.hardBorder);
  f.bottom = engine::CreateObject("BottomBorder", f.hardBorder);
  f.right = engine::CreateObject("RightBorder", f.hardBorder);
  const engine::Vec3 c = def.position;
  // Only the camera's x and y count, and z is set to 0 so the borders lie in the play plane. With
  // a 24 by 13.5 design centred on (0, 3), left and right stand at x -12 and 12, top and bottom at
  // y 9.75 and -3.75.
  f.left->transform().SetPosition({c.x - def.design.x / 2, c.y, 0});
  f.right->transform().SetPosition({c.x + def.design.x / 2, c.y, 0});
  f.top->transform().SetPosition({c.x, c.y + def.design.y / 2, 0});
  f.bottom->transform().SetPosition({c.x, c.y - def.design.y / 2, 0});
  return f;
}

}  // namespace game
