// The scene of "Destroy the car": a building site under a day sky, the orange crane on the left
// with its arm reaching right, the hammer raised over the red car on the ground.
#include "game/Levels/Level07/Level07Scene.h"

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/CutScenes/CoverView.h"
#include "game/CutScenes/DeepSoil.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level07/Car07.h"
#include "game/Levels/Level07/Hint07Controller.h"
#include "game/Levels/Level07/Honda07Controller.h"
#include "game/Levels/Level07/Level07Controller.h"
#include "game/Levels/Level07/Level07Layout.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;
namespace layout = level07;

// The orders stack the scenery from back to front: sky -100, clouds -95, hills -90, soil -85,
// ground -80.
void MakeScenery() {
  SceneObject* sky = MakeObject({.name = "Sky", .position = {0, 0, 20}, .scale = {1.5f, 1.5f, 1},
                                 .sprite = "Backgrounds/sky", .sortingLayer = "Background", .order = -100});
  sky->AddComponent<CoverView>()->size = {18, 10};
  MakeObject({.name = "Cloud", .position = {-1.5f, 3.9f, 15}, .scale = {0.55f, 0.55f, 1}, .sprite = "Menu/cloud_1",
              .sortingLayer = "Background", .order = -95, .color = {1, 1, 1, 0.9f}});
  MakeObject({.name = "Cloud", .position = {6.8f, 3.6f, 15}, .scale = {0.5f, 0.5f, 1}, .sprite = "Menu/cloud_3",
              .sortingLayer = "Background", .order = -95, .color = {1, 1, 1, 0.9f}});
  // Hills and ground are each laid three times, 20 units apart, to carry the site out to both
  // sides of the centre.
  for (float x : {-20.f, 0.f, 20.f}) {
    MakeObject({.name = "Hills", .position = {x, layout::kGroundTop + 1.3f, 19}, .sprite = "Backgrounds/hills",
                .sortingLayer = "Background", .order = -90});
    MakeObject({.name = "Ground", .position = {x, layout::kGroundTop - 1.2f, 18}, .sprite = "Backgrounds/ground",
                .sortingLayer = "Background", .order = -80});
  }
  // The ground picture is centred 1.2 below its top, so its lower edge is taken as 2.4 below, at
  // -5.4. Adding 0.2 puts the soil's top at -5.2, tucked behind the ground so that no gap shows.
  MakeDeepSoil(nullptr, {.top = layout::kGroundTop - 2.4f + 0.2f, .z = 18, .order = -85});
}

// The hierarchy matters to Honda07Controller: it turns its own object, collects sprites from the
// parent and the children for the opening flash, and is found by FindHonda climbing up from the
// hammer.
Honda07Controller* MakeCraneAndArm() {
  MakeObject({.name = "Crane", .position = layout::kCrane, .sprite = "Levels/Level07/crane", .order = 10});
  // The hub is the arm's parent: the arm turns about it.
  SceneObject* pivot = MakeObject({.name = "Pivot", .position = layout::kPivot, .sprite = "Levels/Level07/pivot",
                                   .order = 40});
  SceneObject* arm = MakeObject({.name = "Honda", .parent = pivot, .rotation = layout::kStartAngle,
                                 .body = Body::Kinematic});
  MakeObject({.name = "Beam", .parent = arm, .position = layout::kBeam, .sprite = "Levels/Level07/arm", .order = 30});
  // The offset is local to the arm. From the pivot at (-4.6, 1.72) the hammer's centre is near
  // (1.6, 3.4) at the starting 20 degrees and near (1.2, -1.0) at -20, above the car's centre at
  // (1.35, -2.22). Order 25 draws it over the car but under the beam.
  MakeObject({.name = "Hammer", .parent = arm, .position = layout::kHammer, .sprite = "Levels/Level07/hammer",
              .order = 25, .layer = "Player", .collider = Fit::Box, .trigger = true});
  return arm->AddComponent<Honda07Controller>();
}

Car07* MakeCar() {
  SceneObject* car = MakeObject({.name = "Car", .position = layout::kCar, .sprite = "Levels/Level07/car_0",
                                 .order = 20, .layer = "Object", .collider = Fit::Box, .trigger = true});
  // The child has to carry TopName, because SetState looks the roof up by that name to fill the
  // list of sprites that flash. Order 19 keeps it just behind the body.
  MakeObject({.name = Car07::TopName, .parent = car, .position = layout::kCarTop, .sprite = "Levels/Level07/car_top",
              .order = 19});
  auto* c = car->AddComponent<Car07>();
  // The index is the stage number, so the four pictures must keep the order of the four entries in
  // hpState.
  for (int stage = 0; stage < 4; ++stage)
    c->spriteState.push_back(engine::Sprites::Get("Levels/Level07/car_" + std::to_string(stage)));
  return c;
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level07Controller>({.background = engine::Color::Hex(0xC6ECFF)});
  MakeScenery();
  MakeCraneAndArm();
  Car07* car = MakeCar();
  // The variants reach the car through this reference; without it they only log and the car gets
  // no hit points.
  scene.controller->Car = car;

  // ShowCountdown scales this object and clones it for the fading copies, so its look is set up
  // here once.
  SceneObject* countdown = MakeObject({.name = "CountdownText", .position = layout::kCountdown});
  auto* label = countdown->AddComponent<engine::TextLabel>("", layout::kCountdownFontSize);
  label->SetColor(engine::Color::White());
  label->SetShadow(engine::Color::Hex(0x3A2E45, 0.9f), {0.06f, -0.08f});
  label->SetSortingLayer("UI");
  label->SetSortingOrder(10);
  scene.controller->CountdownText = label;

  SceneObject* hint = MakeObject({.name = "Hint", .position = layout::kHint, .sprite = "Levels/Level07/down_arrow",
                                  .order = 60});
  auto* h = hint->AddComponent<Hint07Controller>();
  // The hint needs the car, or it hides itself on its first update. The level is optional there
  // and only lets it go when the game finishes.
  h->Car = car;
  h->Level = scene.controller;
}

}  // namespace

// The name is the same one Level07Controller passes to its base.
void RegisterLevel07(engine::Engine& engine) { engine.RegisterScene("Level07", BuildScene); }

}  // namespace game
