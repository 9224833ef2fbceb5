// The scene of "Destroy the poisons": a round meadow floating in the day sky, with a dashed
// ring where the poisons grow in, and the cat in the middle inside its shield.
#include "game/Levels/Level45/Level45Scene.h"

#include <cmath>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/CutScenes/CoverView.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level45/Enemy45Controller.h"
#include "game/Levels/Level45/Goal45Controller.h"
#include "game/Levels/Level45/Level45Controller.h"
#include "game/Levels/Level45/Level45Layout.h"
#include "game/Levels/Level45/Player45Controller.h"
#include "game/Levels/Level45/TurnHint45.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec2;
namespace layout = level45;

constexpr int kShieldOrder = 60, kCatOrder = 50, kPoisonOrder = 70, kGoalOrder = 75, kHintOrder = 80;
// The hint's arc is drawn about a point 2.78 below its picture's centre, so it stands round
// the cat just outside the shield.
constexpr float kHintAbove = 2.78f;
// Degrees a second of shield for each step of turning (a phone turned at 1 rad/s is 10 steps:
// the shield then turns a little faster than the phone).
constexpr float kMoveSpeed = 10;
// The island's disc is 0.2 above its picture's centre (as held in the scene).
constexpr float kIslandDiscAbove = 0.2f;

// The band as drawn, from one end round to the other and back along the inside.
std::vector<Vec2> ShieldOutline() {
  const float half = layout::kShieldSpanDegrees / 2;
  // In the picture's own units: the object's scale does the rest.
  const float inner = layout::kShieldDrawnRadius - layout::kShieldDrawnThickness / 2;
  const float outer = layout::kShieldDrawnRadius + layout::kShieldDrawnThickness / 2;
  std::vector<Vec2> points;
  for (float a = 90 - half; a <= 90 + half + 0.01f; a += 10)
    points.push_back({outer * std::cos(a * engine::kDeg2Rad), outer * std::sin(a * engine::kDeg2Rad)});
  for (float a = 90 + half; a >= 90 - half - 0.01f; a -= 10)
    points.push_back({inner * std::cos(a * engine::kDeg2Rad), inner * std::sin(a * engine::kDeg2Rad)});
  return points;
}

SceneObject* Poison() {
  const float size = 2 * layout::kPoisonRadius / layout::kPoisonScale;
  SceneObject* o = MakeObject({.name = "Poison", .scale = {layout::kPoisonScale, layout::kPoisonScale, 1},
                               .sprite = "Objects/poison", .order = kPoisonOrder, .layer = "Bad",
                               .collider = Fit::Circle, .trigger = true, .colliderSize = {size, size},
                               .colliderOffset = {0, -0.08f}, .body = Body::Kinematic});
  o->AddComponent<Enemy45Controller>();
  return o;
}

SceneObject* Goal() {
  SceneObject* o = engine::Instantiate("goal", {});
  if (!o) return nullptr;
  o->transform().SetLocalScale({layout::kGoalScale, layout::kGoalScale, 1});
  if (auto* sprite = o->GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(kGoalOrder);
  o->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  o->AddComponent<Goal45Controller>();
  return o;
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level45Controller>(
      {.background = engine::Color::Hex(0x8FD3F4), .design = {layout::kViewSize, layout::kViewSize}});
  const float skyScale = layout::kViewSize / 10;
  SceneObject* sky = MakeObject({.name = "Sky", .position = {0, 0, 20}, .scale = {skyScale, skyScale, 1},
                                 .sprite = "Backgrounds/sky", .sortingLayer = "Background", .order = -100});
  sky->AddComponent<CoverView>()->size = {18, 10};
  // Clouds in the sky either side of the island, where the wider screens show it.
  struct Cloud {
    const char* sprite;
    engine::Vec3 at;
    float scale;
  };
  for (const Cloud& cloud : {Cloud{"Menu/cloud_1", {-9.4f, 6, 15}, 0.7f}, Cloud{"Menu/cloud_2", {9.4f, 3, 15}, 0.7f},
                             Cloud{"Menu/cloud_3", {-9.6f, -4.2f, 15}, 0.7f}, Cloud{"Menu/cloud_2", {9.2f, -6, 15}, 0.6f},
                             Cloud{"Menu/cloud_3", {-12.5f, 1.5f, 15}, 0.6f}, Cloud{"Menu/cloud_1", {12.8f, -2, 15}, 0.6f}}) {
    MakeObject({.name = "Cloud", .position = cloud.at, .scale = {cloud.scale, cloud.scale, 1}, .sprite = cloud.sprite,
                .sortingLayer = "Background", .order = -95, .color = {1, 1, 1, 0.9f}});
  }
  // Drawn at half its size: a flat backdrop loses nothing held at twice, and its picture costs a
  // quarter.
  MakeObject({.name = "Island", .position = {0, -kIslandDiscAbove, 10}, .scale = {2, 2, 1},
              .sprite = "Levels/Level45/island", .sortingLayer = "Background", .order = -50});

  SceneObject* player = MakeObject({.name = "Player"});
  SceneObject* shield = MakeObject({.name = "Shield", .parent = player,
                                    .scale = {layout::kShieldScale, layout::kShieldScale, 1}, .sprite = "Levels/Level45/shield",
                                    .order = kShieldOrder, .layer = "Object"});
  shield->AddComponent<engine::PolygonCollider2D>()->SetPoints(ShieldOutline());
  const float body = 2 * layout::kBodyRadius / layout::kCatScale;
  SceneObject* cat = MakeObject({.name = "Body", .parent = player,
                                 .scale = {layout::kCatScale, layout::kCatScale, 1}, .sprite = "Characters/cat", .order = kCatOrder,
                                 .layer = "Player", .collider = Fit::Circle, .colliderSize = {body, body},
                                 .colliderOffset = {0, -0.05f}});
  auto* p = player->AddComponent<Player45Controller>();
  p->moveSpeed = kMoveSpeed;
  p->Body = cat->GetComponent<engine::SpriteRenderer>();
  p->Sad = engine::Sprites::Get("Characters/cat_sad");
  p->Happy = engine::Sprites::Get("Characters/cat_happy");

  SceneObject* hint = MakeObject({.name = "TurnHint"});
  SceneObject* arrow = MakeObject({.name = "Arrow", .parent = hint, .position = {0, kHintAbove, 0},
                                   .sprite = "Levels/Level45/turn_hint", .order = kHintOrder});
  auto* h = hint->AddComponent<TurnHint45>();
  h->Arrow = arrow->GetComponent<engine::SpriteRenderer>();
  h->Player = p;

  scene.controller->Obstacle = kLevel45PoisonTemplate;
  scene.controller->GoalTemplate = kLevel45GoalTemplate;
}

}  // namespace

void RegisterLevel45(engine::Engine& engine) {
  engine.RegisterTemplate(kLevel45PoisonTemplate, Poison);
  engine.RegisterTemplate(kLevel45GoalTemplate, Goal);
  engine.RegisterScene("Level45", BuildScene);
}

}  // namespace game
