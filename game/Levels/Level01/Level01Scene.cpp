// The scene of "Get the star": a wide sky with far hills, two or three grassy islands floating
// in it (made by the variant), purple thorns along the bottom edge and, just past the side
// edges, the limits of the world. The cat and the star are templates.
#include "game/Levels/Level01/Level01Scene.h"

#include <string>

#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/flipbook.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/CutScenes/CoverView.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level01/Cat01Controller.h"
#include "game/Levels/Level01/Level01Controller.h"

namespace game {
namespace {

using engine::SceneObject;

// The view: wide enough for three islands 9 units apart, tall enough for the highest bounce.
constexpr engine::Vec2 kDesign{24, 13.5f};
constexpr float kCameraY = 3;
constexpr float kSkyScale = 1.35f;  // the 18 x 10 sky over the 24 x 13.5 view

constexpr float kThornsWidth = 5;
// Strips laid side by side overlap by a hair, so no renderer leaves a line between them.
constexpr float kThornsStep = kThornsWidth - 0.02f, kHillsStep = 20 - 0.02f;
constexpr int kThornTiles = 9;  // 45 units: past the widest screen
constexpr float kLimitThickness = 0.5f, kLimitLength = 60;

constexpr float kJumpForce = 10.8f;
constexpr float kCatGravity = 1.5f;
constexpr float kFeet = -0.74f;  // the cat's collider bottom, from its centre

constexpr int kPlatformOrder = 10, kThornsOrder = 20, kSmokeOrder = 55, kCatOrder = 60;

SceneObject* BuildPlatform(const char* name, float width) {
  const std::string sprite = std::string("Levels/Level01/") + name;
  // Only the grass cap is solid: the cat lands on the grass, the soil below is for looks.
  return MakeObject({.name = name, .sprite = sprite, .order = kPlatformOrder, .layer = "Ground",
                     .collider = Fit::Box, .colliderSize = {width - 0.1f, 0.4f}, .colliderOffset = {0, 0.3f},
                     .body = Body::Static});
}

SceneObject* BuildSmoke() {
  SceneObject* o = MakeObject({.name = "SmokeJump", .sprite = "Effects/smoke/00", .order = kSmokeOrder});
  auto* anim = o->AddComponent<engine::FlipbookAnimation>();
  anim->frames = engine::Sprites::Frames("Effects/smoke");
  anim->frameSeconds = 0.06f;
  anim->destroyOnEnd = true;
  return o;
}

SceneObject* BuildCat() {
  // A round body: a cat that lands on an island's very edge slides off it instead of resting
  // there with its feet over the void, where the ground test under its middle never passes.
  SceneObject* cat = MakeObject({.name = "player", .sprite = "Characters/cat", .order = kCatOrder, .layer = "Player",
                                 .collider = Fit::Circle, .colliderSize = {1.4f, 1.4f}, .colliderOffset = {0, -0.04f},
                                 .body = Body::Dynamic, .gravityScale = kCatGravity});
  if (auto* body = cat->GetComponent<engine::Rigidbody2D>()) {
    body->SetFreezeRotation(true);
    // No friction: a cat brushing an island's side slides down it instead of sticking there.
    body->SetSharedMaterial(engine::PhysicsMaterial2D{.friction = 0, .bounciness = 0});
  }
  SceneObject* feet = MakeObject({.name = "GroundCheck", .parent = cat, .position = {0, kFeet, 0}});
  auto* c = cat->AddComponent<Cat01Controller>();
  c->jumpForce = kJumpForce;
  c->ground = 1u << engine::Layers::NameToLayer("Ground");
  c->groundCheck = feet;
  c->groundCheckRadius = 0.12f;
  c->IsAutoJump = true;
  c->SmokeJumpAnimation = kLevel01SmokeTemplate;
  c->Right = engine::Sprites::Get("Characters/cat_side");
  c->Center = engine::Sprites::Get("Characters/cat");
  return cat;
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level01Controller>(
      {.position = {0, kCameraY, -10}, .background = engine::Color::Hex(0xC6ECFF), .design = kDesign});
  Level01Controller* c = scene.controller;
  c->Player = kLevel01CatTemplate;
  c->Star = "goal";
  c->StarScale = 1.4f;
  c->StarPulse = 0.1f;

  SceneObject* sky = MakeObject({.name = "Backdrop", .position = {0, kCameraY, 10}, .scale = {kSkyScale, kSkyScale, 1},
                                 .sprite = "Backgrounds/sky", .sortingLayer = "Background"});
  sky->AddComponent<CoverView>()->size = {18, 10};

  // A few clouds drifting to and fro high up, behind everything the cat can touch.
  struct Cloud {
    const char* sprite;
    engine::Vec3 at;
    float drift, seconds;
  } clouds[] = {{"Menu/cloud_1", {-7.5f, 8.2f, 8}, 0.8f, 7},
                {"Menu/cloud_2", {7, 8.9f, 8}, -0.6f, 6},
                {"Menu/cloud_3", {0.5f, 6.4f, 8}, 0.5f, 5}};
  for (const Cloud& cloud : clouds) {
    SceneObject* o = MakeObject({.name = "Cloud", .position = cloud.at, .sprite = cloud.sprite,
                                 .sortingLayer = "Background", .order = 2, .color = {1, 1, 1, 0.85f}});
    engine::Tween::LocalMoveX(o, cloud.at.x + cloud.drift, cloud.seconds)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutQuad);
  }

  // Far hills and the thorns ride on the bottom edge, the limits on the side edges, so every
  // screen shape sees them where they belong.
  for (int i = -1; i <= 1; ++i)
    MakeObject({.name = "Hills", .parent = scene.frame.bottom, .position = {kHillsStep * static_cast<float>(i), 1.9f, 5},
                .sprite = "Backgrounds/hills", .sortingLayer = "Background", .order = 3});
  SceneObject* thorns = MakeObject({.name = "Thorns", .parent = scene.frame.bottom, .position = {0, 0.35f, 0},
                                    .layer = "Bad", .collider = Fit::Box,
                                    .colliderSize = {kThornsWidth * kThornTiles, 1.0f}, .colliderOffset = {0, -0.15f},
                                    .body = Body::Static});
  for (int i = 0; i < kThornTiles; ++i)
    MakeObject({.name = "ThornsTile", .parent = thorns,
                .position = {kThornsStep * static_cast<float>(i - kThornTiles / 2), 0, 0},
                .sprite = "Levels/Level01/thorns", .order = kThornsOrder});

  MakeObject({.name = "LeftLimit", .parent = scene.frame.left, .position = {-kLimitThickness / 2, 0, 0},
              .layer = "Limitation", .collider = Fit::Box, .trigger = true,
              .colliderSize = {kLimitThickness, kLimitLength}});
  MakeObject({.name = "RightLimit", .parent = scene.frame.right, .position = {kLimitThickness / 2, 0, 0},
              .layer = "Limitation", .collider = Fit::Box, .trigger = true,
              .colliderSize = {kLimitThickness, kLimitLength}});
}

}  // namespace

void RegisterLevel01(engine::Engine& engine) {
  engine.RegisterTemplate("platform7", [] { return BuildPlatform("platform7", 4.4f); });
  engine.RegisterTemplate("platform10", [] { return BuildPlatform("platform10", 6.4f); });
  engine.RegisterTemplate(kLevel01CatTemplate, [] { return BuildCat(); });
  engine.RegisterTemplate(kLevel01SmokeTemplate, [] { return BuildSmoke(); });
  engine.RegisterScene("Level01", [] { BuildScene(); });
}

}  // namespace game
