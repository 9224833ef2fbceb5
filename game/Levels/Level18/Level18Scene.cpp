#include "game/Levels/Level18/Level18Scene.h"

#include <string>

#include "engine/core/world.h"
#include "game/CutScenes/CoverView.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level18/Dice18Controller.h"
#include "game/Levels/Level18/Level18Bar.h"
#include "game/Levels/Level18/Level18Controller.h"

namespace game {
namespace {

using engine::SceneObject;

// Cards at 10 and their covers just over them; the bars above everything on the table.
constexpr int kCardOrder = 10, kCoverOrder = 11, kGlowOrder = 5, kTrackOrder = 20, kFillOrder = 21;

SceneObject* BuildDice(int animal) {
  SceneObject* dice = MakeObject({.name = "Dice" + std::to_string(animal),
                                  .sprite = "Levels/Level18/dice" + std::to_string(animal), .order = kCardOrder,
                                  .layer = "Object", .collider = Fit::Box});
  // Laid face down: the cover hides the animal until the level shows it.
  MakeObject({.name = "Cover", .parent = dice, .sprite = "Levels/Level18/cover", .order = kCoverOrder,
              .color = Level18Controller::Hidden});
  dice->AddComponent<Dice18Controller>();
  return dice;
}

SceneObject* BuildFill(const char* name, engine::Color color) {
  return MakeObject({.name = name, .sprite = "Levels/Level18/bar", .order = kFillOrder, .color = color});
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level18Controller>({.background = engine::Color::Hex(0x2E9E57)});
  Level18Controller* c = scene.controller;

  // The view follows the frame: the level centres it on the grid it lays.
  SceneObject* frame = MakeObject({.name = Level18Controller::ScreenFrameName, .position = {0, 0, -10}});
  scene.frame.cameraObject->transform().SetParent(&frame->transform(), true);

  SceneObject* table = MakeObject({.name = "Backdrop", .position = {0, 0, 10}, .sprite = "Levels/Level18/backdrop",
                                   .sortingLayer = "Background"});
  table->AddComponent<CoverView>()->size = {18, 10};

  c->Glow = MakeObject({.name = "Glow", .sprite = "Levels/Level18/glow", .order = kGlowOrder, .active = false});
  c->RememberTrack = Level18Bar::MakeTrack("RememberTrack", kTrackOrder);
  c->MatchTrack = Level18Bar::MakeTrack("MatchTrack", kTrackOrder);
  // Gold while the animals show, orange while the answer is awaited.
  c->_counterRemember = BuildFill("CounterRemember", engine::Color::Hex(0xFFC83D));
  c->_counterMatch = BuildFill("CounterMatch", engine::Color::Hex(0xFFA63D));
}

}  // namespace

void RegisterLevel18(engine::Engine& engine) {
  for (int animal = 1; animal <= Level18Controller::Animals; ++animal)
    engine.RegisterTemplate(Level18Controller::DiceResource + std::to_string(animal),
                            [animal] { return BuildDice(animal); });
  engine.RegisterScene("Level18", [] { BuildScene(); });
}

}  // namespace game
