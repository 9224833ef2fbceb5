// The scene of "Swallow the fish": a day sky over the sea, the penguin on an ice floe in the
// middle with its beak up and the pale fan of its reach, fish and poisons raining down either
// side, and the row of fish still to catch in the top-left corner.
#include "game/Levels/Level46/Level46Scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/CutScenes/CoverView.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level46/Fish46Controller.h"
#include "game/Levels/Level46/Level46Controller.h"
#include "game/Levels/Level46/Level46Layout.h"
#include "game/Levels/Level46/Player46Controller.h"
#include "game/Levels/Level46/Poison46Controller.h"
#include "game/Levels/Level46/TurnHint46.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec2;
namespace layout = level46;

constexpr int kReachOrder = 40, kFloeOrder = 45, kPenguinOrder = 50, kItemOrder = 60, kHintOrder = 70;
// The hint's arc (that of "Destroy the poisons") is drawn about a point 2.78 below its picture's
// centre; held a little smaller, it stands round the penguin's head.
constexpr float kHintScale = 0.8f, kHintAbove = 2.78f * kHintScale;
constexpr int kIcons = 4;
constexpr float kIconPitch = 0.85f, kIconScale = 0.7f;
// An icon still to fill: the fish dimmed but solid.
const engine::Color kEmptyIcon{0.35f, 0.4f, 0.5f, 1};
// Degrees a second of turn for each step of the phone's turning (a phone turned at 1 rad/s is
// 10 steps: the penguin then turns about as fast as the phone).
constexpr float kMoveSpeed = 6;
// The floe the penguin stands on, its top face under the penguin's feet.
constexpr float kFloeY = -1.5f;
constexpr float kSeaStripHeight = 3, kSeaStripWidth = 10, kSeaCrest = 0.3f;
// Limits: thick triggers just outside the visible edges (none above: things start there).
constexpr float kLimitThickness = 3, kLimitLength = 80;
// The fan's tint: the white picture made faint.
const engine::Color kReachTint{1, 1, 1, 0.5f};

// The fan of the reach as the collider sees it, in the penguin's own units: opening up from
// the body's rim to its far arc. Whatever it holds is pulled along a radius, so it stays in
// the fan until it meets the body.
std::vector<Vec2> ReachOutline() {
  auto at = [](float degrees, float r) {
    const float a = degrees * engine::kDeg2Rad;
    return Vec2{r * std::sin(a), r * std::cos(a)};
  };
  const float h = layout::kReachHalfDegrees;
  std::vector<Vec2> points{at(-h, layout::kBodyRadius)};
  constexpr int kArcSteps = 5;
  for (int i = 0; i <= kArcSteps; ++i)
    points.push_back(at(-h + 2 * h * static_cast<float>(i) / kArcSteps, layout::kReachLength));
  points.push_back(at(h, layout::kBodyRadius));
  return points;
}

SceneObject* Fish() {
  SceneObject* o = MakeObject({.name = "Fish", .sprite = "Levels/Level50/fish", .order = kItemOrder, .layer = "Object",
                               .collider = Fit::Circle, .trigger = true,
                               .colliderSize = {2 * layout::kFishRadius, 2 * layout::kFishRadius},
                               .body = Body::Kinematic});
  o->AddComponent<Fish46Controller>()->moveSpeed = layout::kItemSpeed;
  return o;
}

SceneObject* Poison() {
  const float size = 2 * layout::kPoisonRadius / layout::kPoisonScale;
  SceneObject* o = MakeObject({.name = "Poison", .scale = {layout::kPoisonScale, layout::kPoisonScale, 1},
                               .sprite = "Objects/poison", .order = kItemOrder, .layer = "Bad",
                               .collider = Fit::Circle, .trigger = true, .colliderSize = {size, size},
                               .colliderOffset = {0, -0.08f}, .body = Body::Kinematic});
  o->AddComponent<Poison46Controller>()->moveSpeed = layout::kItemSpeed;
  return o;
}

void BuildLimits(const SceneFrame& frame) {
  const float half = kLimitThickness / 2;
  auto limit = [](const char* name, SceneObject* border, engine::Vec3 at, Vec2 size) {
    MakeObject({.name = name, .parent = border, .position = at, .layer = "Limitation", .collider = Fit::Box,
                .trigger = true, .colliderSize = size});
  };
  limit("BottomLimit", frame.bottom, {0, -half, 0}, {kLimitLength, kLimitThickness});
  limit("LeftLimit", frame.left, {-half, 0, 0}, {kLimitThickness, kLimitLength});
  limit("RightLimit", frame.right, {half, 0, 0}, {kLimitThickness, kLimitLength});
}

void BuildSea() {
  // Strips side by side past the widest screen, deep water below them for tall screens; in
  // front of the falling things, so what the penguin misses sinks out of sight.
  const float y = layout::kSeaTop + kSeaCrest - kSeaStripHeight / 2;
  for (int i = -2; i <= 2; ++i)
    MakeObject({.name = "Sea", .position = {kSeaStripWidth * static_cast<float>(i), y, 0}, .sprite = "Levels/Level46/sea",
                .sortingLayer = "Foreground"});
  MakeObject({.name = "SeaDeep", .position = {0, y - kSeaStripHeight / 2 - 5 + 0.02f, 0}, .scale = {400, 62.5f, 1},
              .sprite = "Effects/white_square", .sortingLayer = "Foreground", .order = -1,
              .color = engine::Color::Hex(0x2F9FD6)});
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level46Controller>({.background = engine::Color::Hex(0x8FD3F4)});
  Level46Controller* c = scene.controller;
  SceneObject* sky = MakeObject({.name = "Sky", .position = {0, 0, 20}, .sprite = "Backgrounds/sky",
                                 .sortingLayer = "Background", .order = -100});
  sky->AddComponent<CoverView>()->size = {18, 10};
  struct Cloud {
    const char* sprite;
    engine::Vec3 at;
    float scale;
  };
  for (const Cloud& cloud : {Cloud{"Menu/cloud_1", {-6.5f, 3.3f, 15}, 0.6f}, Cloud{"Menu/cloud_2", {5.8f, 2.4f, 15}, 0.6f},
                             Cloud{"Menu/cloud_3", {-2.6f, 1.2f, 15}, 0.45f}, Cloud{"Menu/cloud_1", {10.5f, 0.6f, 15}, 0.5f},
                             Cloud{"Menu/cloud_3", {-10.8f, 0.2f, 15}, 0.5f}}) {
    MakeObject({.name = "Cloud", .position = cloud.at, .scale = {cloud.scale, cloud.scale, 1}, .sprite = cloud.sprite,
                .sortingLayer = "Background", .order = -95, .color = {1, 1, 1, 0.9f}});
  }
  BuildSea();
  MakeObject({.name = "Floe", .position = {0, kFloeY, 0}, .sprite = "Levels/Level46/floe", .order = kFloeOrder});

  // The penguin turns about its middle; its body and the fan of its reach turn with it.
  SceneObject* player = MakeObject({.name = "Player", .layer = "Player", .collider = Fit::Circle, .trigger = true,
                                    .colliderSize = {2 * layout::kBodyRadius, 2 * layout::kBodyRadius}});
  SceneObject* picture = MakeObject({.name = "Penguin", .parent = player,
                                     .scale = {layout::kPenguinScale, layout::kPenguinScale, 1},
                                     .sprite = "Levels/Level46/penguin/00", .order = kPenguinOrder});
  SceneObject* reach = MakeObject({.name = "Reach", .parent = player, .layer = "Goal"});
  auto* fan = reach->AddComponent<engine::PolygonCollider2D>();
  fan->SetPoints(ReachOutline());
  fan->SetTrigger(true);
  MakeObject({.name = "ReachPicture", .parent = reach, .position = {0, layout::kReachLength / 2, 0},
              .scale = {layout::kReachScale, layout::kReachScale, 1}, .sprite = "Levels/Level46/reach", .order = kReachOrder,
              .color = kReachTint});
  auto* p = player->AddComponent<Player46Controller>();
  p->moveSpeed = kMoveSpeed;
  p->Body = picture->GetComponent<engine::SpriteRenderer>();
  p->Sprites = engine::Sprites::Frames("Levels/Level46/penguin");
  p->Loop = true;
  p->FrameSeconds = 0.18f;
  p->Happy = engine::Sprites::Get("Levels/Level46/penguin_happy");
  p->Sad = engine::Sprites::Get("Levels/Level46/penguin_sad");

  SceneObject* hint = MakeObject({.name = "TurnHint"});
  SceneObject* arrow = MakeObject({.name = "Arrow", .parent = hint, .position = {0, kHintAbove, 0},
                                   .scale = {kHintScale, kHintScale, 1}, .sprite = "Levels/Level45/turn_hint",
                                   .order = kHintOrder});
  auto* h = hint->AddComponent<TurnHint46>();
  h->Arrow = arrow->GetComponent<engine::SpriteRenderer>();
  h->Player = p;

  SceneObject* row = MakeObject({.name = "FishHud", .position = {-8, 4.1f, 0}});
  for (int i = 0; i < kIcons; ++i) {
    SceneObject* icon = MakeObject({.name = "FishIcon" + std::to_string(i), .parent = row,
                                    .position = {kIconPitch * static_cast<float>(i), 0, 0},
                                    .scale = {kIconScale, kIconScale, 1}, .sprite = "Levels/Level50/fish",
                                    .sortingLayer = "UI", .color = kEmptyIcon});
    c->FishHud.emplace_back(icon->GetComponent<engine::SpriteRenderer>());
  }
  c->HudRow = row;

  BuildLimits(scene.frame);
  c->FishTemplate = kLevel46FishTemplate;
  c->PoisonTemplate = kLevel46PoisonTemplate;
}

}  // namespace

void RegisterLevel46(engine::Engine& engine) {
  engine.RegisterTemplate(kLevel46FishTemplate, Fish);
  engine.RegisterTemplate(kLevel46PoisonTemplate, Poison);
  engine.RegisterScene("Level46", BuildScene);
}

}  // namespace game
