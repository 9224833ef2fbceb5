// The scene of "Barrel cannon": a sky between two wooden posts, thorns along the bottom, the
// cat curled up in the first barrel and the second barrel waiting above. The posts, the thorns
// and the sky go up with the camera.
#include "game/Levels/Level41/Level41Scene.h"

#include "engine/render/flipbook.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/CutScenes/CoverView.h"
#include "game/Levels/Abstracts/FollowingCamera.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level41/Barrel41Controller.h"
#include "game/Levels/Level41/Cannon41Controller.h"
#include "game/Levels/Level41/Level41Controller.h"
#include "game/Levels/Level41/Obstacle41Controller.h"

namespace game {
namespace {

using engine::SceneObject;

constexpr engine::Vec2 kBarrelCollider{1.8f, 1.6f};
constexpr float kCannonSpeed = 12;
constexpr float kCannonRadius = 0.42f;
constexpr int kBarrelOrder = 20;

SceneObject* MakeBarrel(const std::string& name, engine::Vec3 at) {
  SceneObject* barrel = MakeObject({.name = name, .position = at, .sprite = "Levels/Level41/barrel",
                                    .order = kBarrelOrder, .tag = "goal", .layer = "Goal", .collider = Fit::Box,
                                    .trigger = true, .colliderSize = kBarrelCollider});
  barrel->AddComponent<Barrel41Controller>();
  return barrel;
}

SceneObject* BuildBarrel() {
  SceneObject* barrel = MakeBarrel("Barrel", {});
  // New barrels flash in, so the eye finds the next target at once.
  barrel->GetComponent<Barrel41Controller>()->MustFlash = true;
  return barrel;
}

SceneObject* BuildObstacle() {
  SceneObject* bird = MakeObject({.name = "Obstacle", .sprite = "Levels/Level05/bird_fly/00", .order = 40,
                                  .layer = "Object", .collider = Fit::Circle, .trigger = true,
                                  .colliderSize = {0.9f, 0.9f}});
  auto* wings = bird->AddComponent<engine::FlipbookAnimation>();
  wings->frames = engine::Sprites::Frames("Levels/Level05/bird_fly");
  wings->frameSeconds = 0.09f;
  wings->loop = true;
  bird->AddComponent<Obstacle41Controller>();
  return bird;
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level41Controller>({.background = engine::Color::Hex(0x8FD3F4)});
  Level41Controller* c = scene.controller;
  SceneObject* camera = scene.frame.cameraObject;
  camera->AddComponent<CameraXYController2>()->LerpValue = 3;
  // The menu button and the screen edges climb with the camera.
  scene.frame.hardBorder->transform().SetParent(&camera->transform(), true);
  c->Barrel = kLevel41BarrelTemplate;
  c->Obstacle = kLevel41ObstacleTemplate;
  c->BarrelCollider = kBarrelCollider;

  SceneObject* sky = MakeObject({.name = "Background", .parent = camera, .position = {0, 0, 10},
                                 .sprite = "Levels/Level41/backdrop", .sortingLayer = "Background"});
  sky->AddComponent<CoverView>()->size = {18, 10};

  // Laid against the view's edges once the screen is fitted; children of the camera, so they
  // climb with it.
  for (int side : {-1, 1}) {
    SceneObject* wall = MakeObject({.name = side < 0 ? "LeftWall" : "RightWall", .parent = camera,
                                    .position = {side * 8.9f, 0, 10}, .sprite = "Levels/Level41/wall",
                                    .sortingLayer = "Foreground", .layer = "Limitation", .collider = Fit::Box,
                                    .trigger = true, .colliderSize = {1.0f, 40}, .colliderOffset = {side * 0.2f, 0}});
    (side < 0 ? c->LeftWall : c->RightWall) = wall;
  }
  SceneObject* thorns = MakeObject({.name = "Thorns", .parent = camera, .position = {0, -4.6f, 10},
                                    .layer = "Bad", .collider = Fit::Box, .trigger = true,
                                    .colliderSize = {40, 0.7f}, .colliderOffset = {0, -0.1f}});
  for (int i = -3; i <= 3; ++i)
    MakeObject({.name = "Thorns" + std::to_string(i + 3), .parent = thorns, .position = {5.0f * i, 0, 0},
                .sprite = "Levels/Level01/thorns", .sortingLayer = "Foreground", .order = 5});
  c->Thorns = thorns;

  SceneObject* first = MakeBarrel("Barrel0", {0, -3.4f, 0});
  SceneObject* second = MakeBarrel("Barrel1", {3.5f, 3.4f, 0});
  auto* current = first->GetComponent<Barrel41Controller>();
  // Loaded and ready from the start, its own catch off while the cannon sits in it.
  current->NoAnimationOnStartUp = true;
  current->_canShot = true;
  current->_isReadyDirection = true;
  first->GetComponent<engine::Collider2D>()->SetEnabled(false);
  c->CurrentBarrel = current;
  c->NextBarrel = second->GetComponent<Barrel41Controller>();

  SceneObject* cat = MakeObject({.name = "player", .scale = {0.5f, 0.5f, 1}, .sprite = "Characters/cat",
                                 .order = kBarrelOrder + 10, .layer = "Player", .collider = Fit::Circle,
                                 .colliderSize = {2 * kCannonRadius / 0.5f, 2 * kCannonRadius / 0.5f},
                                 .body = Body::Kinematic});
  auto* cannon = cat->AddComponent<Cannon41Controller>();
  cannon->moveSpeed = kCannonSpeed;
  c->Cannon = cannon;

  // Beside the first barrel until the first shot.
  SceneObject* hint = MakeObject({.name = "TapHint", .position = {1.9f, -3.0f, 0}, .scale = {0.8f, 0.8f, 1},
                                  .sprite = "Icons/tap/01", .sortingLayer = "Foreground", .order = 20});
  engine::Tween::Scale(hint, 0.9f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutQuad);
  c->TapHint = hint;
}

}  // namespace

void RegisterLevel41(engine::Engine& engine) {
  engine.RegisterTemplate(kLevel41BarrelTemplate, [] { return BuildBarrel(); });
  engine.RegisterTemplate(kLevel41ObstacleTemplate, [] { return BuildObstacle(); });
  engine.RegisterScene("Level41", [] { BuildScene(); });
}

}  // namespace game
