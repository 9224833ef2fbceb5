// The scene of "Avoid obstacles, get the stars": a big blue ring floating in the day sky, with
// purple spikes standing on the inside of its rim, the ball in the middle and the first star
// above it; the counters in the top-left corner.
#include "game/Levels/Level47/Level47Scene.h"

#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/CutScenes/CoverView.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level47/Ball47Controller.h"
#include "game/Levels/Level47/Circle47Controller.h"
#include "game/Levels/Level47/Level47Controller.h"
#include "game/Levels/Level47/Level47Layout.h"
#include "game/Levels/Level47/Spike47Controller.h"
#include "game/Levels/Level47/TurnHint47.h"

namespace game {
namespace {

using engine::SceneObject;
namespace layout = level47;

constexpr int kFloorOrder = -10, kRimOrder = 5, kSpikeOrder = 10, kBallOrder = 50, kHintOrder = 80;
// The hint's arc (drawn about a point 2.78 below its picture's centre, radius 3.1) held larger,
// so it stands between the first star and the spikes.
constexpr float kHintScale = 1.4f;
constexpr float kHintAbove = 2.78f * kHintScale;
// Degrees a second of ring for each step of turning: a phone turned at 1 rad/s is 10 steps, and
// the ring then turns about as fast as the phone; A and D turn it at 126 degrees a second.
constexpr float kRingSpeed = 6;
// Runs shown until the first star is caught: clear of the ball's path at the start, and clear
// of it all the way when the ring is turned left to bring the star down to it.
constexpr int kFirstRuns[][2] = {{7, 4}, {31, 4}};
constexpr float kCounterPitch = 0.95f;
constexpr float kCounterScale = 1.4f;
// An empty counter: the star dimmed but solid; filling it tweens it to its own colours.
const engine::Color kEmptyCounter{0.45f, 0.45f, 0.55f, 1};

bool ShownAtStart(int slot) {
  for (const auto& run : kFirstRuns)
    if (slot >= run[0] && slot < run[0] + run[1]) return true;
  return false;
}

SceneObject* Spike(SceneObject* ring, int slot) {
  const float degrees = layout::SlotDegrees(slot);
  const float r = degrees * engine::kDeg2Rad;
  const bool shown = ShownAtStart(slot);
  SceneObject* o = MakeObject({.name = "Spike" + std::to_string(slot), .parent = ring,
                               .position = {layout::kSpikeCentre * std::cos(r), layout::kSpikeCentre * std::sin(r), 0},
                               .rotation = degrees + 90, .sprite = "Levels/Level47/spike", .order = kSpikeOrder,
                               .color = {1, 1, 1, shown ? 1.0f : 0.0f}, .layer = "Bad"});
  // A little inside the drawing, so a graze of the ball on bare rim next to it never counts.
  auto* c = o->AddComponent<engine::PolygonCollider2D>();
  c->SetPoints({{-0.3f, -0.28f}, {0.3f, -0.28f}, {0, 0.24f}});
  c->SetEnabled(shown);
  o->AddComponent<Spike47Controller>();
  if (!shown) o->SetActive(false);
  return o;
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level47Controller>(
      {.background = engine::Color::Hex(0x8FD3F4), .design = {layout::kViewSize, layout::kViewSize}});
  Level47Controller* c = scene.controller;
  const float skyScale = layout::kViewSize / 10;
  SceneObject* sky = MakeObject({.name = "Sky", .position = {0, 0, 20}, .scale = {skyScale, skyScale, 1},
                                 .sprite = "Backgrounds/sky", .sortingLayer = "Background", .order = -100});
  sky->AddComponent<CoverView>()->size = {18, 10};
  struct Cloud {
    const char* sprite;
    engine::Vec3 at;
    float scale;
  };
  for (const Cloud& cloud : {Cloud{"Menu/cloud_1", {-10.5f, 3.5f, 15}, 0.7f}, Cloud{"Menu/cloud_2", {10.2f, 4.8f, 15}, 0.7f},
                             Cloud{"Menu/cloud_3", {-10, -4.5f, 15}, 0.7f}, Cloud{"Menu/cloud_2", {10.5f, -3, 15}, 0.6f},
                             Cloud{"Menu/cloud_3", {-14, 0.5f, 15}, 0.6f}, Cloud{"Menu/cloud_1", {14.2f, 0.8f, 15}, 0.6f}}) {
    MakeObject({.name = "Cloud", .position = cloud.at, .scale = {cloud.scale, cloud.scale, 1}, .sprite = cloud.sprite,
                .sortingLayer = "Background", .order = -95, .color = {1, 1, 1, 0.9f}});
  }

  SceneObject* ring = MakeObject({.name = "Circle", .layer = "Limitation"});
  const engine::Vec3 art{layout::kArtScale, layout::kArtScale, 1};
  SceneObject* floor = MakeObject({.name = "Floor", .parent = ring, .position = {0, 0, 1}, .scale = art,
                                   .sprite = "Levels/Level47/floor", .order = kFloorOrder});
  SceneObject* rim = MakeObject({.name = "Rim", .parent = ring, .scale = art, .sprite = "Levels/Level47/rim",
                                 .order = kRimOrder});
  for (int slot = 0; slot < layout::kSpikeSlots; ++slot) Spike(ring, slot);
  if (SceneObject* star = engine::Instantiate(c->Star = "goal", {}, {}, ring))
    star->transform().SetPosition({0, layout::kFirstStarDistance, 0});
  auto* circle = ring->AddComponent<Circle47Controller>();
  circle->moveSpeed = kRingSpeed;
  circle->Floor = floor->GetComponent<engine::SpriteRenderer>();
  circle->Pictures = {circle->Floor, rim->GetComponent<engine::SpriteRenderer>()};
  c->CircleController = circle;

  SceneObject* hint = MakeObject({.name = "TurnHint"});
  SceneObject* arrow = MakeObject({.name = "Arrow", .parent = hint, .position = {0, kHintAbove, 0},
                                   .scale = {kHintScale, kHintScale, 1}, .sprite = "Levels/Level45/turn_hint",
                                   .order = kHintOrder});
  auto* h = hint->AddComponent<TurnHint47>();
  h->Arrow = arrow->GetComponent<engine::SpriteRenderer>();
  h->Ring = circle;

  SceneObject* ball = MakeObject({.name = "Ball", .scale = {layout::kBallScale, layout::kBallScale, 1},
                                  .sprite = "Levels/Level40/ball", .order = kBallOrder, .layer = "Player",
                                  .collider = Fit::Circle,
                                  .colliderSize = {2 * layout::kBallRadius / layout::kBallScale, 2 * layout::kBallRadius / layout::kBallScale},
                                  .body = Body::Kinematic});
  ball->AddComponent<Ball47Controller>()->moveSpeed = layout::kBallSpeed;

  SceneObject* row = MakeObject({.name = "Counters", .position = {-12, 6.4f, 0}});
  for (int i = 0; i < layout::kStarsToWin; ++i) {
    SceneObject* icon = MakeObject({.name = "Counter" + std::to_string(i), .parent = row,
                                    .position = {kCounterPitch * static_cast<float>(i), 0, 0},
                                    .scale = {kCounterScale, kCounterScale, 1}, .sprite = "UI/star",
                                    .sortingLayer = "UI", .color = kEmptyCounter});
    c->HudItems.emplace_back(icon->GetComponent<engine::SpriteRenderer>());
  }
  c->HudRow = row;
}

}  // namespace

void RegisterLevel47(engine::Engine& engine) { engine.RegisterScene("Level47", BuildScene); }

}  // namespace game
