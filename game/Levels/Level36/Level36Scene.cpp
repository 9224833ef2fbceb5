// The scene of "Do not get crushed": a row of fifteen grassy pillars under a day sky, the steel
// crusher of fifteen pieces waiting above the screen, the cat on the middle pillar, the two
// arrow buttons in the bottom corners, the limit under the pillars and the poison template.
#include "game/Levels/Level36/Level36Scene.h"

#include <string>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/CutScenes/CoverView.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level36/Level36Controller.h"
#include "game/Levels/Level36/Level36Layout.h"
#include "game/Levels/Level36/Limit36Controller.h"
#include "game/Levels/Level36/Player36Controller.h"

namespace game {
namespace {

using engine::SceneObject;
namespace layout = level36;

constexpr int kPillarOrder = 10, kCrusherOrder = 20, kCatOrder = 30, kPoisonOrder = 40;
// The pillar's grass top stands 0.75 above the platform's own point; the picture is 7 tall.
constexpr float kPillarDrop = 0.75f - 3.46f;
// The crusher's bottom edge is 0.25 under the piece's own point, so a closed piece slammed to 1
// sits right on the grass and an open one leaves the cat's height free.
constexpr float kCrusherLift = -0.25f + 3.96f;
// The cat is 0.9 tall: its middle 1.2 above the platform's point puts its feet on the grass.
constexpr float kCatScale = 0.523f;

SceneObject* Poison() {
  SceneObject* o = MakeObject({.name = "Poison", .scale = {0.6f, 0.6f, 1}, .sprite = "Objects/poison",
                               .order = kPoisonOrder, .layer = "Bad", .collider = Fit::Circle, .body = Body::Dynamic,
                               .gravityScale = 1});
  return o;
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level36Controller>(
      {.position = {0, layout::kViewCentreY, -10}, .background = engine::Color::Hex(0x8FD3F4), .design = layout::kDesign});
  Level36Controller* c = scene.controller;

  const float skyScale = layout::kDesign.y / 10;
  SceneObject* sky = MakeObject({.name = "Sky", .position = {0, layout::kViewCentreY, 20}, .scale = {skyScale, skyScale, 1},
                                 .sprite = "Backgrounds/sky", .sortingLayer = "Background", .order = -100});
  sky->AddComponent<CoverView>()->size = {18, 10};

  for (int i = 0; i < layout::kCount; ++i) {
    SceneObject* platform = MakeObject({.name = "Platform" + std::to_string(i), .position = {layout::X(i), 0, 0}});
    MakeObject({.name = "Pillar", .parent = platform, .position = {0, kPillarDrop, 0}, .sprite = "Levels/Level36/pillar",
                .order = kPillarOrder});
    c->Platforms.emplace_back(platform);
  }

  SceneObject* ceiling = MakeObject({.name = "Ceiling", .position = {0, Level36Controller::kRestHeight, 0}});
  for (int i = 0; i < layout::kCount; ++i) {
    SceneObject* piece = MakeObject({.name = "Piece" + std::to_string(i), .parent = ceiling, .position = {layout::X(i), 0, 0}});
    MakeObject({.name = "Crusher", .parent = piece, .position = {0, kCrusherLift, 0}, .sprite = "Levels/Level36/crusher",
                .order = kCrusherOrder});
  }
  c->Ceiling = ceiling;

  SceneObject* start = c->Platforms[layout::kStart].Get();
  SceneObject* cat = MakeObject({.name = "Player", .parent = start, .position = {0, 1.2f, 0},
                                 .scale = {kCatScale, kCatScale, 1}, .sprite = "Characters/cat_idle/00", .order = kCatOrder,
                                 .layer = "Player", .collider = Fit::Box, .body = Body::Kinematic});
  auto* player = cat->AddComponent<Player36Controller>();
  const auto rest = engine::Sprites::Get("Characters/cat_idle/00");
  const auto blink = engine::Sprites::Get("Characters/cat_idle/01");
  const auto smile = engine::Sprites::Get("Characters/cat_idle/02");
  player->Sprites = {rest, rest, rest, blink, rest, rest, smile, smile};
  player->Loop = true;
  player->FrameSeconds = 0.25f;
  player->Right = engine::Sprites::Get("Characters/cat_side");
  player->Position = layout::kStart;
  c->Player36 = player;

  for (const char* name : {Level36Controller::ButtonLeft, Level36Controller::ButtonRight}) {
    SceneObject* b = MakeObject({.name = name, .sprite = "Levels/Level36/arrow_button", .sortingLayer = "UI",
                                 .color = {1, 1, 0, 1}, .collider = Fit::Circle, .trigger = true});
    auto* sprite = b->GetComponent<engine::SpriteRenderer>();
    if (std::string(name) == Level36Controller::ButtonRight) {
      sprite->SetFlipX(true);
      c->RightButton = sprite;
    } else {
      c->LeftButton = sprite;
    }
  }

  SceneObject* limit = MakeObject({.name = "Limit", .position = {0, layout::kLimitY, 0}, .layer = "Limitation",
                                   .collider = Fit::Box, .colliderSize = {60, 1}, .body = Body::Static});
  limit->AddComponent<Limit36Controller>();

  c->Obstacle = kLevel36PoisonTemplate;
}

}  // namespace

void RegisterLevel36(engine::Engine& engine) {
  engine.RegisterTemplate(kLevel36PoisonTemplate, Poison);
  engine.RegisterScene("Level36", BuildScene);
}

}  // namespace game
