// The scene of "Tilt the platforms": a day sky over far hills; the main platform in the middle,
// a lower platform on each side, and a basket on a cloud under each side platform's outer end.
// Falling past the bottom of the screen loses.
#include "game/Levels/Level27/Level27Scene.h"

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/CutScenes/CoverView.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level27/Ball27Controller.h"
#include "game/Levels/Level27/Level27Controller.h"
#include "game/Levels/Level27/Level27Layout.h"
#include "game/Levels/Level27/Platform27Controller.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;
namespace layout = level27;

// The platforms' colour (the sprites are white, for tinting); the inverted one turns red.
constexpr engine::Color kPlatformColor{1.0f, 0.78f, 0.24f, 1};
// Grip enough to roll the ball rather than slide it; no bounce.
constexpr engine::PhysicsMaterial2D kGrip{0.6f, 0};

SceneObject* MakePlatform(const std::string& name, Vec3 at, const std::string& sprite, float halfLength,
                          bool vibrates) {
  SceneObject* p = MakeObject({.name = name, .position = at, .sprite = sprite, .order = 20, .color = kPlatformColor,
                               .layer = "Ground", .collider = Fit::Box,
                               .colliderSize = {2 * halfLength, 2 * layout::kPlatformHalfThickness},
                               .body = Body::Kinematic});
  p->GetComponent<engine::BoxCollider2D>()->SetSharedMaterial(kGrip);
  auto* c = p->AddComponent<Platform27Controller>();
  c->DisableVibration = !vibrates;
  return p;
}

// A post of `width` x `height` about the object's centre whose top is a half round: a ball
// never comes to rest on it (nothing could move it on from there).
void MakeRoundTopped(SceneObject* post, float width, float height) {
  auto* box = post->AddComponent<engine::BoxCollider2D>();
  box->SetSize({width, height - width / 2});
  box->SetOffset({0, -width / 4});
  auto* cap = post->AddComponent<engine::CircleCollider2D>();
  cap->SetRadius(width / 2);
  cap->SetOffset({0, height / 2 - width / 2});
}

// An open basket on a small cloud: the floor is the goal, the walls keep the ball in.
SceneObject* MakeBasket(const std::string& name, Vec3 at) {
  SceneObject* basket = MakeObject({.name = name, .position = at, .sprite = "Levels/Level27/basket", .order = 40});
  const float half = layout::kBasketInnerHalfWidth, h = layout::kBasketHeight, t = layout::kWallThickness;
  MakeObject({.name = "Goal", .parent = basket, .position = {0, -h / 2 + t / 2, 0}, .layer = "Goal",
              .collider = Fit::Box, .colliderSize = {2 * half, t}});
  for (float side : {-1.0f, 1.0f})
    MakeRoundTopped(MakeObject({.name = side < 0 ? "WallLeft" : "WallRight", .parent = basket,
                                .position = {side * (half + t / 2), 0, 0}, .layer = "Ground"}),
                    t, h);
  // On the side of the screen's edge.
  const float outwards = at.x < 0 ? -1.0f : 1.0f;
  MakeRoundTopped(MakeObject({.name = "Backboard", .parent = basket,
                              .position = {outwards * (half + t + layout::kBackboardThickness / 2 - 0.06f),
                                           h / 2 + layout::kBackboardHeight / 2 - 0.55f, 0.5f},
                              .sprite = "Levels/Level27/backboard", .order = 38, .layer = "Ground"}),
                  layout::kBackboardThickness, layout::kBackboardHeight);
  MakeObject({.name = "Cloud", .parent = basket, .position = {0, -0.75f, 1}, .scale = {0.95f, 0.8f, 1},
              .sprite = "Menu/cloud_2", .order = 35});
  SceneObject* star = MakeObject({.name = "Star", .parent = basket, .position = layout::kStarOverBasket,
                                  .scale = {0.8f, 0.8f, 1}, .sprite = "Objects/goal", .order = 45});
  // The star bobs over the basket the ball must reach.
  engine::Tween::LocalMoveY(star, layout::kStarOverBasket.y + 0.25f, 0.7f)
      .SetEase(engine::Ease::InOutQuad)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTarget(star);
  return basket;
}

void MakeScenery(SceneObject* bottom) {
  SceneObject* sky = MakeObject({.name = "Sky", .position = {0, 0, 20}, .sprite = "Backgrounds/sky",
                                 .sortingLayer = "Background", .order = -100});
  sky->AddComponent<CoverView>()->size = {18, 10};
  struct Cloud {
    const char* sprite;
    Vec3 at;
    float scale;
  } clouds[] = {{"Menu/cloud_1", {-5.6f, 3.4f, 15}, 0.5f}, {"Menu/cloud_3", {5.9f, 2.6f, 15}, 0.55f},
                {"Menu/cloud_3", {-1.2f, -3.2f, 15}, 0.4f}};
  for (const Cloud& c : clouds)
    MakeObject({.name = "FarCloud", .position = c.at, .scale = {c.scale, c.scale, 1}, .sprite = c.sprite,
                .sortingLayer = "Background", .order = -95, .color = {1, 1, 1, 0.8f}});
  for (float x : {-20.f, 0.f, 20.f})
    MakeObject({.name = "Hills", .parent = bottom, .position = {x, 1.6f, 19}, .sprite = "Backgrounds/hills",
                .sortingLayer = "Background", .order = -90});
}

SceneObject* BuildBall() {
  SceneObject* ball = MakeObject({.name = "Ball", .position = {0, 0, -1}, .sprite = "Levels/Level27/ball", .order = 30,
                                  .layer = "Object", .collider = Fit::Circle, .body = Body::Kinematic});
  ball->GetComponent<engine::CircleCollider2D>()->SetSharedMaterial(kGrip);
  ball->AddComponent<Ball27Controller>();
  return ball;
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level27Controller>({.background = engine::Color::Hex(0xC6ECFF)});
  MakeScenery(scene.frame.bottom);
  Level27Controller* level = scene.controller;
  level->MainPlatform = MakePlatform("MainPlatform", layout::kMainPlatform, "Levels/Level27/platform_main",
                                     layout::kMainHalfLength, true);
  level->PlatformLeft = MakePlatform("PlatformLeft", layout::kLeftPlatform, "Levels/Level27/platform_side",
                                     layout::kSideHalfLength, false);
  level->PlatformRight = MakePlatform("PlatformRight", layout::kRightPlatform, "Levels/Level27/platform_side",
                                      layout::kSideHalfLength, false);
  level->Containers = {MakeBasket("BasketLeft", layout::kLeftBasket), MakeBasket("BasketRight", layout::kRightBasket)};
  level->Ball = kLevel27BallTemplate;
  // Out of sight under the screen, whatever its shape.
  MakeObject({.name = "BottomLimit", .parent = scene.frame.bottom, .position = {0, -layout::kLimitBelowBottom, 0},
              .layer = "Limitation", .collider = Fit::Box, .trigger = true, .colliderSize = {80, 1}});
}

}  // namespace

void RegisterLevel27(engine::Engine& engine) {
  engine.RegisterScene("Level27", BuildScene);
  engine.RegisterTemplate(kLevel27BallTemplate, BuildBall);
}

}  // namespace game
