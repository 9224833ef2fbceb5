// The scene of "Release at the right time": a day sky that follows the camera down, the first
// basket with the ball over it, the basket template, and the limit under the lowest basket.
#include "game/Levels/Level40/Level40Scene.h"

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/CutScenes/CoverView.h"
#include "game/Levels/Abstracts/FollowingCamera.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level40/Ball40Controller.h"
#include "game/Levels/Level40/Basket40Controller.h"
#include "game/Levels/Level40/Level40Controller.h"
#include "game/Levels/Level40/Level40Layout.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;
namespace layout = level40;

// Enough grip that the ball rides its basket rather than sliding about in it; no bounce.
constexpr engine::PhysicsMaterial2D kGrip{1.0f, 0};
// How fast the camera closes in on the baskets (a part of the way a second).
constexpr float kCameraLerp = 3;

SceneObject* BuildBasket() {
  SceneObject* basket = MakeObject({.name = "Basket", .body = Body::Kinematic});
  const float half = layout::kBasketInnerHalfWidth, h = layout::kWallHeight, t = layout::kWallThickness;
  SceneObject* floorPivot = MakeObject({.name = "FloorPivot", .parent = basket});
  SceneObject* floor = MakeObject({.name = "BorderHorizontal", .parent = floorPivot,
                                   .sprite = "Levels/Level40/basket_floor", .order = 40, .layer = "Ground",
                                   .collider = Fit::Box, .colliderSize = {2 * half + 2 * t, t}});
  SceneObject* walls[2] = {};
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    // The pivot sits at the wall's foot, so the countdown shrinks the wall down into the floor.
    SceneObject* pivot = MakeObject({.name = i == 0 ? "WallPivotL" : "WallPivotR", .parent = basket,
                                     .position = {side * (half + t / 2), -t / 2, 0}});
    walls[i] = MakeObject({.name = i == 0 ? "BorderVerticalL" : "BorderVerticalR", .parent = pivot,
                           .position = {0, h / 2, 0}, .sprite = "Levels/Level40/basket_wall", .order = 41,
                           .layer = "Ground", .collider = Fit::Box, .colliderSize = {t, h}});
  }
  MakeObject({.name = "Goal", .parent = basket, .position = {0, layout::kGoalY, 0}, .layer = "Goal",
              .collider = Fit::Box, .trigger = true,
              .colliderSize = {2 * half - 0.1f, 2 * layout::kGoalHalfHeight}});
  SceneObject* star = MakeObject({.name = "Star", .parent = basket, .position = layout::kStarOverBasket,
                                  .scale = {0.75f, 0.75f, 1}, .sprite = "Objects/goal", .order = 45,
                                  .color = {1, 1, 1, 0}});
  // The star bobs over the last basket.
  engine::Tween::LocalMoveY(star, layout::kStarOverBasket.y + 0.2f, 0.7f)
      .SetEase(engine::Ease::InOutQuad)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTarget(star);
  for (engine::Collider2D* c : basket->GetComponentsInChildren<engine::Collider2D>()) c->SetSharedMaterial(kGrip);
  auto* controller = basket->AddComponent<Basket40Controller>();
  controller->BorderHorizontal = floor;
  controller->BorderVerticalL = walls[0];
  controller->BorderVerticalR = walls[1];
  controller->Star = star;
  controller->moveSpeed = layout::kStartMoveSpeed;
  return basket;
}

void MakeScenery(SceneObject* camera) {
  // Children of the camera, so the sky goes down with it.
  SceneObject* sky = MakeObject({.name = "Sky", .parent = camera, .position = {0, 0, 30}, .sprite = "Backgrounds/sky",
                                 .sortingLayer = "Background", .order = -100});
  sky->AddComponent<CoverView>()->size = {18, 10};
  struct Cloud {
    const char* sprite;
    Vec3 at;
    float scale;
  } clouds[] = {{"Menu/cloud_1", {-6.0f, 3.2f, 25}, 0.5f}, {"Menu/cloud_3", {6.2f, 1.2f, 25}, 0.55f},
                {"Menu/cloud_2", {-5.2f, -3.4f, 25}, 0.4f}};
  for (const Cloud& c : clouds)
    MakeObject({.name = "FarCloud", .parent = camera, .position = c.at, .scale = {c.scale, c.scale, 1},
                .sprite = c.sprite, .sortingLayer = "Background", .order = -95, .color = {1, 1, 1, 0.7f}});
}

SceneObject* BuildBall(Vec3 at) {
  SceneObject* ball = MakeObject({.name = "Ball", .position = at, .sprite = "Levels/Level40/ball", .order = 42,
                                  .layer = "Object", .collider = Fit::Circle, .body = Body::Dynamic,
                                  .gravityScale = layout::kBallGravityScale});
  ball->GetComponent<engine::CircleCollider2D>()->SetRadius(layout::kBallRadius);
  auto* body = ball->GetComponent<engine::Rigidbody2D>();
  body->SetSharedMaterial(kGrip);
  // It rides its basket as a block; a spinning ball would roll about under the walls.
  body->SetFreezeRotation(true);
  ball->AddComponent<Ball40Controller>();
  return ball;
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level40Controller>({.background = engine::Color::Hex(0xC6ECFF)});
  auto* follow = scene.frame.cameraObject->AddComponent<CameraXYController2>();
  follow->LerpValue = kCameraLerp;
  MakeScenery(scene.frame.cameraObject);
  Level40Controller* level = scene.controller;
  level->Basket = kLevel40BasketTemplate;
  SceneObject* first = BuildBasket();
  first->transform().SetPosition(layout::kFirstBasket);
  level->CurrentBasket = first->GetComponent<Basket40Controller>();
  level->Ball = BuildBall(layout::kFirstBasket + Vec3{0, layout::kBallStartAbove, 0});
  level->Limit = MakeObject({.name = "Limit", .position = {0, layout::kFirstBasket.y - layout::kLimitBelowTarget, 0},
                             .layer = "Limitation", .collider = Fit::Box, .trigger = true, .colliderSize = {80, 1}});
}

}  // namespace

void RegisterLevel40(engine::Engine& engine) {
  engine.RegisterScene("Level40", BuildScene);
  engine.RegisterTemplate(kLevel40BasketTemplate, BuildBasket);
}

}  // namespace game
