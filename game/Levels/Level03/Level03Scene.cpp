// The scene of "Remain visible": a sky that sinks with the view, far clouds, the platforms
// (a pool), the cat, and round the screen the limits: the top one and the one below end the
// game, the walls either side keep the cat on the screen, and high above the top the line
// that gives scrolled-off platforms back to the pool.
#include "game/Levels/Level03/Level03Scene.h"

#include <string>

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/flipbook.h"
#include "engine/render/sprite_renderer.h"
#include "game/CutScenes/CoverView.h"
#include "engine/core/layers.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level03/Camera03Controller.h"
#include "game/Levels/Level03/Cat03Controller.h"
#include "game/Levels/Level03/CatAnimation03Controller.h"
#include "game/Levels/Level03/Clouds03Drift.h"
#include "game/Levels/Level03/Level03Controller.h"
#include "game/Levels/Level03/LimitTopGround03Controller.h"

namespace game {
namespace {

using engine::SceneObject;

constexpr int kPlatformOrder = 20;
constexpr int kCatOrder = 50;
// The top limit's lower edge above the top of the screen: the cat is lost once its head is
// that far out, about when its middle leaves.
constexpr float kTopLimitAbove = 0.6f;
constexpr float kRecyclerAbove = 3.5f;  // well above the top limit: a platform under the cat stays
constexpr float kWide = 60;             // limits wider than any screen

SceneObject* BuildPlatform() {
  return MakeObject({.name = "Platform", .sprite = "Levels/Level03/platform", .order = kPlatformOrder, .layer = "Ground",
                     .collider = Fit::Box, .colliderSize = {2.92f, 0.52f}});
}

SceneObject* BuildSmoke() {
  SceneObject* o = MakeObject({.name = "Smoke", .sprite = "Effects/smoke/00", .order = kCatOrder - 1,
                               .color = engine::Color{1, 1, 1, 0.9f}});
  auto* anim = o->AddComponent<engine::FlipbookAnimation>();
  anim->frames = engine::Sprites::Frames("Effects/smoke");
  anim->frameSeconds = 0.07f;
  anim->destroyOnEnd = true;
  return o;
}

SceneObject* BuildCat() {
  // The cat's own scale is mirrored: the art faces right, and a cat tilted left must face left.
  SceneObject* cat = MakeObject({.name = "player", .scale = {-1, 1, 1}, .tag = "player", .layer = "Player",
                                 .collider = Fit::Box, .colliderSize = {1.0f, 1.3f}, .colliderOffset = {0, -0.13f},
                                 .body = Body::Dynamic, .gravityScale = 1.2f});
  SceneObject* drawn = MakeObject({.name = "Sprite", .parent = cat, .sprite = "Characters/cat", .order = kCatOrder});
  SceneObject* feet = MakeObject({.name = "GroundCheck", .parent = cat, .position = {0, -0.8f, 0}});  // just under the feet
  if (auto* body = cat->GetComponent<engine::Rigidbody2D>()) {
    body->SetFreezeRotation(true);
    // No grip on the walls: a cat pressed against one still drops.
    body->SetSharedMaterial(engine::PhysicsMaterial2D{0, 0});
  }
  auto* c = cat->AddComponent<Cat03Controller>();
  c->Sprite = drawn->GetComponent<engine::SpriteRenderer>();
  c->groundCheck = feet;
  c->groundCheckRadius = 0.3f;  // a cat on the very edge of a platform stands on it too
  c->ground = 1u << static_cast<unsigned>(engine::Layers::NameToLayer("Ground"));
  c->IsAutoJump = false;  // it walks off the edges and drops
  c->SmokeJumpAnimation = kLevel03SmokeTemplate;
  auto* walk = cat->AddComponent<CatAnimation03Controller>();
  walk->PlayerController = c;
  walk->Location = "Characters/cat_walk";
  walk->Loop = true;
  walk->FrameSeconds = 0.11f;
  return cat;
}

SceneObject* Limit(const std::string& name, SceneObject* parent, engine::Vec3 at, engine::Vec2 size, bool trigger,
                   const std::string& layer) {
  return MakeObject({.name = name, .parent = parent, .position = at, .layer = layer, .collider = Fit::Box,
                     .trigger = trigger, .colliderSize = size});
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level03Controller>({.background = engine::Color::Hex(0x8FD3F4)});
  Level03Controller* c = scene.controller;
  SceneObject* view = scene.frame.cameraObject;
  view->AddComponent<Camera03Controller>();
  // Everything on the screen's edges sinks with the view.
  scene.frame.hardBorder->transform().SetParent(&view->transform());

  SceneObject* sky = MakeObject({.name = "Sky", .parent = view, .position = {0, 0, 20}, .sprite = "Backgrounds/sky",
                                 .sortingLayer = "Background"});
  sky->AddComponent<CoverView>()->size = {18, 10};
  SceneObject* clouds = MakeObject({.name = "Clouds", .parent = view});
  auto* drift = clouds->AddComponent<Clouds03Drift>();
  const engine::Vec3 cloudAt[] = {{-6, 3.5f, 15}, {5.5f, 0.5f, 15}, {-2, -3, 15}, {7, -6.5f, 15}, {-8, -7, 15}};
  const float cloudScale[] = {1.1f, 0.8f, 0.9f, 1.2f, 0.7f};
  for (int i = 0; i < 5; ++i) {
    drift->Clouds.emplace_back(MakeObject({.name = "Cloud" + std::to_string(i), .parent = clouds,
                                           .position = cloudAt[i], .scale = {cloudScale[i], cloudScale[i], 1},
                                           .sprite = "Backgrounds/hub_cloud", .sortingLayer = "Background",
                                           .order = 1, .color = engine::Color{1, 1, 1, 0.85f}}));
  }

  // The spawn point is the controller itself: the first platform comes a gap below it.
  c->transform().SetPosition({0, 1.5f, 0});  // the first platform just under the middle: time to see the cat and move
  c->Obstacle = kLevel03PlatformTemplate;
  c->Player = kLevel03CatTemplate;
  c->Star = "goal";

  // On the bottom edge's object, so that a window resized mid-game takes them along.
  c->bottom = Limit("Bottom", scene.frame.bottom, {0, -Level03Controller::kBottomBelowScreen, 0}, {kWide, 1}, true,
                    "Limitation");
  c->generationPoint = MakeObject({.name = "GenerationPoint", .parent = scene.frame.bottom,
                                   .position = {0, -Level03Controller::kGenerationBelowScreen, 0}});
  Limit("TopLimit", scene.frame.top, {0, kTopLimitAbove + 0.5f, 0}, {kWide, 1}, true, "Limitation");
  SceneObject* recycler = Limit("LimitTopGround", scene.frame.top, {0, kRecyclerAbove, 0}, {kWide, 1}, false, "Limitation");
  recycler->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  recycler->AddComponent<LimitTopGround03Controller>();
  for (SceneObject* side : {scene.frame.left, scene.frame.right}) {
    const float out = side == scene.frame.left ? -0.5f : 0.5f;
    SceneObject* wall = Limit(side == scene.frame.left ? "LeftWall" : "RightWall", side, {out, 0, 0}, {1, 40}, false,
                              "Object");
    wall->GetComponent<engine::Collider2D>()->SetSharedMaterial(engine::PhysicsMaterial2D{0, 0});
  }
}

}  // namespace

void RegisterLevel03(engine::Engine& engine) {
  engine.RegisterTemplate(kLevel03PlatformTemplate, [] { return BuildPlatform(); });
  engine.RegisterTemplate(kLevel03CatTemplate, [] { return BuildCat(); });
  engine.RegisterTemplate(kLevel03SmokeTemplate, [] { return BuildSmoke(); });
  engine.RegisterScene("Level03", [] { BuildScene(); });
}

}  // namespace game
