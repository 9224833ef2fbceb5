// The scene of "Rocket!": a night sky, the rocket in its carrier at the left, the straight
// start of the corridor, the line ahead that builds the rest, and the wall trailing behind the
// camera that hands passed segments back to their pool.
#include "game/Levels/Level39/Level39Scene.h"

#include <string>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level39/Camera39Controller.h"
#include "game/Levels/Level39/Level39Controller.h"
#include "game/Levels/Level39/Level39Layout.h"
#include "game/Levels/Level39/LimitWall39.h"
#include "game/Levels/Level39/Player39Container.h"
#include "game/Levels/Level39/Player39Controller.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec2;
using namespace level39;

// A wall piece: the rock sprite, its surface `kHalfGap` from the corridor's middle, and a
// band of collider one unit thick along the surface.
void AddWall(SceneObject* segment, bool ceiling, bool flat) {
  const float s = ceiling ? -1.0f : 1.0f;
  std::string sprite = std::string("Levels/Level39/") + (ceiling ? "ceiling" : "floor") + (flat ? "_flat" : "");
  SceneObject* wall = MakeObject({.name = ceiling ? "Ceiling" : "Floor", .parent = segment,
                                  .position = {0, -s * (kHalfGap + kRockDepth / 2), 0}, .sprite = sprite,
                                  .order = 5, .layer = "Bad"});
  // The surface in the sprite's frame, drawn falling from left to right; the band lies on the
  // rock's side of it.
  const float top = s * kRockDepth / 2;
  const float half = flat ? 0.0f : 0.5f;
  const float band = s * kWallBand;
  std::vector<Vec2> points{{-0.5f, top + half}, {0.5f, top - half}, {0.5f, top - half - band},
                           {-0.5f, top + half - band}};
  wall->AddComponent<engine::PolygonCollider2D>()->SetPoints(points);
  wall->GetComponent<engine::Collider2D>()->SetTrigger(true);
}

SceneObject* BuildSegment() {
  SceneObject* segment = MakeObject({.name = "Segment", .body = Body::Kinematic});
  AddWall(segment, false, false);
  AddWall(segment, true, false);
  // Crossed only at bends (the controller turns it on there): it turns the camera's look-ahead.
  MakeObject({.name = "Turn", .parent = segment, .position = {-0.5f, 0, 0}, .layer = "NPC", .collider = Fit::Box,
              .trigger = true, .colliderSize = {0.1f, 2 * kHalfGap}, .active = false});
  return segment;
}

SceneObject* BuildMissile() {
  return MakeObject({.name = "Missile", .sprite = "Levels/Level39/missile", .order = 8, .layer = "Object",
                     .collider = Fit::Box, .trigger = true, .colliderSize = {0.7f, 0.3f},
                     .body = Body::Kinematic});
}

SceneObject* BuildStar() {
  return MakeObject({.name = "Star", .scale = {1.2f, 1.2f, 1}, .sprite = "Objects/goal", .order = 9, .tag = "goal",
                     .layer = "Goal", .collider = Fit::Circle, .trigger = true, .body = Body::Kinematic});
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level39Controller>(
      {.position = {kRocketStartX + kMarginX, kStartY, -10}, .background = engine::Color::Hex(0x1B2250)});
  Level39Controller* c = scene.controller;
  c->Obstacle = kLevel39SegmentTemplate;
  c->Missile = kLevel39MissileTemplate;
  c->Star = kLevel39StarTemplate;

  // The screen edges, and the menu button laid on them, travel with the camera.
  scene.frame.hardBorder->transform().SetParent(&scene.frame.cameraObject->transform());
  auto* follow = scene.frame.cameraObject->AddComponent<Camera39Controller>();
  follow->LerpValue = kLerpValue;
  follow->MarginX = kMarginX;
  follow->MarginY = kMarginY;
  follow->LeaveYPosition = false;

  // The far sky moves with the camera, so it is always there behind the corridor; drawn large
  // enough (about 34 x 15.6 units) to fill the taller view of a 4:3 or 5:4 screen too.
  SceneObject* sky = MakeObject({.name = "Sky", .parent = scene.frame.cameraObject, .position = {0, 0, 20},
                                 .scale = {1.3f, 1.3f, 1}, .sprite = "Levels/Level39/sky", .sortingLayer = "Background"});
  (void)sky;

  // The straight run-up, up to where the first bend starts.
  SceneObject* start = MakeObject({.name = "StartCorridor", .body = Body::Kinematic});
  for (float px = kStartCorridorFrom; px < c->_positionX - 0.5f; px += 1) {
    SceneObject* piece = MakeObject({.name = "Piece", .parent = start, .position = {px, kStartY, 0}});
    AddWall(piece, false, true);
    AddWall(piece, true, true);
  }

  SceneObject* carrier = MakeObject({.name = "Carrier", .position = {kRocketStartX, kStartY, 0}});
  SceneObject* rocket = MakeObject({.name = Camera39Controller::PlayerName, .parent = carrier, .rotation = -90,
                                    .sprite = "Levels/Level39/rocket/00", .order = 20, .layer = "Player",
                                    .collider = Fit::Box, .trigger = true, .colliderSize = {0.42f, 1.1f},
                                    .colliderOffset = {0, 0.05f}, .body = Body::Kinematic});
  auto* player = rocket->AddComponent<Player39Controller>();
  player->Sprites = engine::Sprites::Frames("Levels/Level39/rocket");
  player->Loop = true;
  player->FrameSeconds = 0.08f;
  player->StartAnimation = true;
  c->Player39Controller = player;

  // Over the rocket until the first touch: a finger on the screen and an arrow going up.
  SceneObject* hint = MakeObject({.name = "HoldHint", .parent = carrier, .position = {0.3f, 1.9f, 0}});
  SceneObject* finger = MakeObject({.name = "Finger", .parent = hint, .position = {0.55f, 0, 0},
                                    .scale = {0.8f, 0.8f, 1}, .sprite = "Icons/tap/01", .sortingLayer = "Foreground"});
  SceneObject* arrow = MakeObject({.name = "Arrow", .parent = hint, .position = {-0.75f, -0.2f, 0},
                                   .sprite = "Levels/Level49/up_arrow", .sortingLayer = "Foreground"});
  engine::Tween::Scale(finger, 0.9f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutQuad);
  engine::Tween::LocalMoveY(arrow, 0.25f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutQuad);
  player->HoldHint = hint;
  carrier->AddComponent<Player39Container>()->Player39Controller = player;

  c->Limit = MakeObject({.name = "Limit", .position = {kRocketStartX + kLimitAhead, 0, 0}});
  c->EdgeCollider = MakeObject({.name = "EdgeCollider"});

  // Behind the left edge of the widest screen, moving with the camera.
  MakeObject({.name = "LimitWall", .parent = scene.frame.cameraObject, .position = {kLimitWallBehind, 0, 10},
              .layer = "Limitation", .collider = Fit::Box, .trigger = true, .colliderSize = {0.5f, 40},
              .body = Body::Kinematic})
      ->AddComponent<LimitWall39>();
}

}  // namespace

void RegisterLevel39(engine::Engine& engine) {
  engine.RegisterTemplate(kLevel39SegmentTemplate, [] { return BuildSegment(); });
  engine.RegisterTemplate(kLevel39MissileTemplate, [] { return BuildMissile(); });
  engine.RegisterTemplate(kLevel39StarTemplate, [] { return BuildStar(); });
  engine.RegisterScene("Level39", [] { BuildScene(); });
}

}  // namespace game
