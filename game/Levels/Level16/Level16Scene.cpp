#include "game/Levels/Level16/Level16Scene.h"

#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level16/Level16Controller.h"

namespace game {
namespace {

void BuildScene() {
  // A little taller than the usual view, and raised: the widest swap of four cups arcs 3.7
  // above the row, and the cups stay in sight on every shape.
  auto scene = MakeMiniGameScene<Level16Controller>(
      {.position = {0, 0.35f, -10}, .background = engine::Color::Hex(0x8FD3F4), .design = {16.0f / 9.0f * 10.8f, 10.8f}});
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
