// The scene of "Snake, get the stars": a mown lawn filling the screen, a hedge along each edge
// with the wall the snake dies on just inside its leaves, and the burrow the snake comes out of.
#include "game/Levels/Level08/Level08Scene.h"

#include "engine/render/sprite.h"
#include "game/CutScenes/CoverView.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level08/Level08Controller.h"
#include "game/Levels/Level08/Snake08.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// The hedge strip is long enough for the widest screen and turned to face the lawn on each edge.
constexpr float kHedgeInward = 0.2f;  // its centre, from the screen's edge
// Where the leaves are thick enough to stop a snake, from the screen's edge.
constexpr float kWallInward = 0.3f;
constexpr float kWallThickness = 2, kWallLength = 40;
// The head's collider sits at its nose, so the fourth segment, four steps behind the head
// (0.24 units at the shortest step), stays clear of it: 0.16 + 0.1 < 0.24 + 0.1.
constexpr float kHeadRadius = 0.16f;
constexpr Vec2 kHeadColliderOffset{0.1f, 0};
constexpr float kSegmentRadius = 0.1f;

SceneObject* BuildHead() {
  SceneObject* head = MakeObject({.name = "Snake", .sprite = "Levels/Level08/head", .order = 100, .layer = "Player",
                                  .collider = Fit::Circle, .colliderSize = {kHeadRadius * 2, kHeadRadius * 2},
                                  .colliderOffset = kHeadColliderOffset, .body = Body::Kinematic});
  auto* snake = head->AddComponent<Snake08>();
  snake->tailTemplate = kLevel08TailTemplate;
  snake->failTemplate = "Prefabs/explosion";
  snake->BodySprite = engine::Sprites::Get("Levels/Level08/body");
  snake->StripeSprite = engine::Sprites::Get("Levels/Level08/stripe");
  return head;
}

SceneObject* BuildSegment() {
  return MakeObject({.name = "Tail", .sprite = "Levels/Level08/body", .order = Snake08::kBodyOrder,
                     .collider = Fit::Circle, .colliderSize = {kSegmentRadius * 2, kSegmentRadius * 2}});
}

// `inward` points from the edge into the lawn.
void Hedge(const char* name, SceneObject* border, Vec2 inward) {
  const float turn = inward.y > 0 ? 0 : inward.y < 0 ? 180 : inward.x > 0 ? -90 : 90;
  MakeObject({.name = std::string(name) + "Hedge", .parent = border,
              .position = {inward.x * kHedgeInward, inward.y * kHedgeInward, 0}, .rotation = turn,
              .sprite = "Levels/Level08/hedge", .sortingLayer = "Foreground", .order = 10});
  const float centre = kWallInward - kWallThickness / 2;
  const Vec2 size = inward.x != 0 ? Vec2{kWallThickness, kWallLength} : Vec2{kWallLength, kWallThickness};
  MakeObject({.name = std::string(name) + "Limit", .parent = border, .position = {inward.x * centre, inward.y * centre, 0},
              .layer = "Limitation", .collider = Fit::Box, .colliderSize = size});
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level08Controller>({.background = engine::Color::Hex(0xA8E36F)});
  Level08Controller* c = scene.controller;
  SceneObject* lawn = MakeObject({.name = "Lawn", .position = {0, 0, 10}, .sprite = "Levels/Level08/lawn",
                                  .sortingLayer = "Background"});
  lawn->AddComponent<CoverView>()->size = {18, 10};
  Hedge("Left", scene.frame.left, {1, 0});
  Hedge("Right", scene.frame.right, {-1, 0});
  Hedge("Top", scene.frame.top, {0, -1});
  Hedge("Bottom", scene.frame.bottom, {0, 1});
  c->Burrow = MakeObject({.name = "Burrow", .scale = {0.85f, 0.85f, 1}, .sprite = "Levels/Level08/burrow",
                          .order = 5, .active = false});
  c->Snake = kLevel08SnakeTemplate;
}

}  // namespace

void RegisterLevel08(engine::Engine& engine) {
  engine.RegisterTemplate(kLevel08SnakeTemplate, BuildHead);
  engine.RegisterTemplate(kLevel08TailTemplate, BuildSegment);
  engine.RegisterScene("Level08", BuildScene);
}

}  // namespace game
