#include "game/Levels/Level16/Level16Scene.h"

#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level16/Level16Controller.h"

namespace game {
namespace {

void BuildScene() {
  auto scene = MakeMiniGameScene<Level16Controller>({.background = engine::Color::Hex(0x8FD3F4)});
  // Booth, awning and counter in one picture, wide and tall enough for any phone shape.
  MakeObject({.name = "Backdrop", .position = {0, 0, 10}, .sprite = "Levels/Level16/backdrop",
              .sortingLayer = "Background"});
  // The cup template, inactive: the whole cup is the button, rim included.
  scene.controller->Cup = MakeObject({.name = "Cup", .sprite = "Levels/Level16/cup", .order = Level16Controller::CupOrder,
                                      .tag = Level16Controller::CupTag, .layer = "Object", .collider = Fit::Box,
                                      .active = false});
}

}  // namespace

void RegisterLevel16(engine::Engine& engine) { engine.RegisterScene("Level16", BuildScene); }

}  // namespace game
