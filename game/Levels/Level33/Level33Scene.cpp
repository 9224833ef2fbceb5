// The scene of "Jump": a day sky carried by the camera, far clouds at every height for a sense
// of climbing, the cat in the middle of the screen, the cloud platforms (a pool) made ahead of
// the camera, on the screen's bottom edge the trigger that ends the game, and the hints.
#include "game/Levels/Level33/Level33Scene.h"

#include <string>

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/CutScenes/CoverView.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level33/Camera33Controller.h"
#include "game/Levels/Level33/Level33Controller.h"
#include "game/Levels/Level33/Level33Hints.h"
#include "game/Levels/Level33/Platform33Controller.h"
#include "game/Levels/Level33/Player33Controller.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;

constexpr int kPlatformOrder = 20;
constexpr int kCatOrder = 50;
constexpr int kHintOrder = 120;
constexpr float kCatScale = 0.8f;
// The first platform sits one platform's height above the bottom of a 16:9 screen, where the
// camera keeps the platform it follows; the cat drops onto it from the middle.
constexpr float kFirstPlatformY = -4.4f;
constexpr float kCatStartY = -1.2f;
constexpr float kGenerationAboveTop = 1.2f;  // platforms appear out of sight
constexpr float kEndPointHeight = 0.3f;      // thin: it must not reach the followed platform
constexpr float kWide = 80;                  // wider than any screen

SceneObject* BuildPlatform() {
  SceneObject* p = MakeObject({.name = "Platform", .sprite = "Levels/Level33/platform", .order = kPlatformOrder,
                               .layer = "Object", .collider = Fit::Box, .colliderSize = {2.5f, 0.36f},
                               .colliderOffset = {0, 0.06f}});
  p->GetComponent<engine::Collider2D>()->SetSharedMaterial(engine::PhysicsMaterial2D{0, 0});
  p->AddComponent<Platform33Controller>();
  return p;
}

SceneObject* BuildCat() {
  SceneObject* cat = MakeObject({.name = "player", .position = {0, kCatStartY, 0}, .tag = "player", .layer = "Player",
                                 .collider = Fit::Box, .trigger = true, .colliderSize = {1.0f, 1.1f},
                                 .body = Body::Dynamic, .gravityScale = Player33Controller::kGravityScale});
  SceneObject* drawn = MakeObject({.name = "Sprite", .parent = cat, .scale = {kCatScale, kCatScale, 1},
                                   .sprite = "Characters/cat", .order = kCatOrder});
  // The feet are what lands: a thin solid box under the body.
  SceneObject* foot = MakeObject({.name = "Foot", .parent = cat, .position = {0, -0.6f, 0}, .layer = "Player",
                                  .collider = Fit::Box, .colliderSize = {0.8f, 0.16f}});
  foot->GetComponent<engine::Collider2D>()->SetSharedMaterial(engine::PhysicsMaterial2D{0, 0});
  if (auto* body = cat->GetComponent<engine::Rigidbody2D>()) {
    body->SetFreezeRotation(true);
    body->SetMass(Player33Controller::kMass);
  }
  auto* c = cat->AddComponent<Player33Controller>();
  c->Sprite = drawn->GetComponent<engine::SpriteRenderer>();
  c->Foot = foot;
  c->Center = engine::Sprites::Get("Characters/cat");
  c->Right = engine::Sprites::Get("Characters/cat_side");
  return cat;
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level33Controller>({.background = engine::Color::Hex(0x8FD3F4)});
  Level33Controller* c = scene.controller;
  SceneObject* view = scene.frame.cameraObject;
  view->AddComponent<Camera33Controller>();
  // The screen's edges climb with the view.
  scene.frame.hardBorder->transform().SetParent(&view->transform());

  SceneObject* sky = MakeObject({.name = "Sky", .parent = view, .position = {0, 0, 20}, .sprite = "Backgrounds/sky",
                                 .sortingLayer = "Background"});
  sky->AddComponent<CoverView>()->size = {18, 10};
  // Far clouds left behind as the view climbs.
  for (int i = 0; i < 14; ++i) {
    const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (3.0f + static_cast<float>((i * 37) % 5));
    const float y = -3.0f + static_cast<float>(i) * 3.4f;
    const float s = 0.7f + 0.1f * static_cast<float>((i * 7) % 5);
    MakeObject({.name = "Cloud" + std::to_string(i), .position = {x, y, 15}, .scale = {s, s, 1},
                .sprite = "Backgrounds/hub_cloud", .sortingLayer = "Background", .order = 1,
                .color = engine::Color{1, 1, 1, 0.55f}});
  }

  // The spawn point is the controller itself.
  c->transform().SetPosition({0, kFirstPlatformY, 0});
  c->Obstacle = kLevel33PlatformTemplate;
  c->Star = "goal";
  c->GenerationPoint = MakeObject({.name = "GenerationPoint", .parent = scene.frame.top,
                                   .position = {0, kGenerationAboveTop, 0}});
  SceneObject* end = MakeObject({.name = "EndPoint", .parent = scene.frame.bottom, .layer = "Bad",
                                 .collider = Fit::Box, .trigger = true, .colliderSize = {kWide, kEndPointHeight}});
  // A body, so the trigger meets the platforms (which have none).
  end->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  c->EndPoint = end;

  BuildCat();

  auto* hints = MakeObject({.name = "Hints"})->AddComponent<Level33Hints>();
  hints->Level = c;
  hints->TiltHint = MakeObject({.name = "TiltHint", .position = {0, kCatStartY + 1.3f, 0}, .scale = {0.8f, 0.8f, 1},
                                .sprite = "Levels/Level32/tilt_hint", .order = kHintOrder});
  hints->Pointer = MakeObject({.name = "StarPointer", .position = {0, 4.3f, 0}, .scale = {0.7f, 0.7f, 1},
                               .sprite = "Levels/Level49/up_arrow", .order = kHintOrder,
                               .color = engine::Color::Hex(0xFFC83D)});
}

}  // namespace

void RegisterLevel33(engine::Engine& engine) {
  engine.RegisterTemplate(kLevel33PlatformTemplate, [] { return BuildPlatform(); });
  engine.RegisterScene("Level33", [] { BuildScene(); });
}

}  // namespace game
