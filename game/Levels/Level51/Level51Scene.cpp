// The scene of "Take altitude": the flyer and its rainbow near the left edge, the tunnel of
// one-unit blocks ahead of it, the hold hint, and riding with the camera the line ahead where
// blocks are laid and the recycler behind where they are taken back.
#include "game/Levels/Level51/Level51Scene.h"

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level51/Level51Controller.h"
#include "game/Levels/Level51/Limit51Controller.h"
#include "game/Levels/Level51/Player51Controller.h"

namespace game {
namespace {

using engine::SceneObject;

constexpr float kGapHalf = 3;        // the tunnel is 6 units high
constexpr float kWallHeight = 12;    // a wall reaches past the edge of the tallest screen
constexpr float kFlyerSpeed = 4;
constexpr float kFlyerClimb = 4;
constexpr float kFlyerScale = 0.6f;
constexpr int kFlyerOrder = 50;
// A straight run-up from left of the widest screen's left edge to a little ahead of the
// flyer (at x 0): the wandering starts where the player can see it coming.
constexpr float kFirstBlockX = -14;
constexpr float kRunUpEndX = 3;

SceneObject* BuildBlock() {
  SceneObject* block = MakeObject({.name = "Block"});
  auto wall = [block](const char* name, float y, bool top) {
    SceneObject* w = MakeObject({.name = name, .parent = block, .position = {0, y, 0},
                                 .scale = {1, top ? -1.0f : 1.0f, 1}, .sprite = "Levels/Level51/wall",
                                 .order = 20, .layer = "Limitation", .collider = Fit::Box, .trigger = true,
                                 .colliderSize = {1, kWallHeight}});
    return w;
  };
  wall("TopWall", kGapHalf + kWallHeight / 2, true);
  wall("BottomWall", -kGapHalf - kWallHeight / 2, false);
  return block;
}

SceneObject* BuildObstacle() {
  SceneObject* o = MakeObject({.name = "Obstacle", .sprite = "Levels/Level51/obstacle", .order = 30,
                               .tag = "obstacle", .layer = "Object", .collider = Fit::Circle, .trigger = true,
                               .colliderSize = {1.1f, 1.1f}});
  // A slow spin, so it reads as a thing in the way rather than part of the wall.
  engine::Tween::Rotate(o, {0, 0, 360}, 3, engine::RotateMode::FastBeyond360)
      .SetLoops(-1, engine::LoopType::Restart)
      .SetEase(engine::Ease::Linear);
  return o;
}

SceneObject* BuildStar() {
  SceneObject* star = MakeObject({.name = "Star", .sprite = "Objects/goal", .order = 40, .tag = "goal",
                                  .layer = "Goal", .collider = Fit::Circle, .trigger = true});
  engine::Tween::Scale(star, 1.15f, 0.45f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutQuad);
  return star;
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level51Controller>({.background = engine::Color::Hex(0xFFB800)});
  Level51Controller* c = scene.controller;
  SceneObject* cam = scene.frame.cameraObject;
  // The screen edges ride with the camera as it follows the flyer.
  scene.frame.hardBorder->transform().SetParent(&cam->transform());

  c->Obstacle = kLevel51BlockTemplate;
  c->ObstacleTemplate = kLevel51ObstacleTemplate;
  c->StarTemplate = kLevel51StarTemplate;
  SceneObject* runUp = MakeObject({.name = "RunUp"});
  for (float x = kFirstBlockX; x <= kRunUpEndX + 1e-3f; x += 1)
    c->CurrentBlock = engine::Instantiate(kLevel51BlockTemplate, {x, 0, 0}, {}, runUp);

  SceneObject* flyer = MakeObject({.name = "player", .scale = {kFlyerScale, kFlyerScale, 1},
                                   .sprite = "Levels/Level51/flyer/00", .order = kFlyerOrder, .layer = "Player",
                                   .collider = Fit::Box, .colliderSize = {1.4f, 1.0f},
                                   .body = Body::Kinematic});
  SceneObject* rainbow = MakeObject({.name = "Rainbow", .parent = flyer, .position = {-2.2f, -0.1f, 0},
                                     .sprite = "Levels/Level51/rainbow", .order = kFlyerOrder - 1});
  auto* player = flyer->AddComponent<Player51Controller>();
  player->moveSpeed = kFlyerSpeed;
  player->HeightSpeed = kFlyerClimb;
  player->Rainbow = rainbow->GetComponent<engine::SpriteRenderer>();
  player->Sprites = engine::Sprites::Frames("Levels/Level51/flyer");
  player->Loop = true;
  player->FrameSeconds = 0.12f;
  player->StartAnimation = true;
  c->Player = player;

  c->LimitCreationBlocks = MakeObject({.name = "LimitCreationBlocks", .parent = cam});
  SceneObject* recycler = MakeObject({.name = "Recycler", .parent = cam, .collider = Fit::Box, .trigger = true,
                                      .colliderSize = {0.5f, 60}, .body = Body::Kinematic});
  recycler->AddComponent<Limit51Controller>();
  c->Recycler = recycler;

  // Over the flyer until the first touch: a finger on the screen and an arrow going up.
  SceneObject* hint = MakeObject({.name = "HoldHint", .parent = cam, .position = {0, 0, 10}});
  SceneObject* finger = MakeObject({.name = "Finger", .parent = hint, .position = {0.55f, 0, 0},
                                    .scale = {0.8f, 0.8f, 1}, .sprite = "Icons/tap/01", .sortingLayer = "Foreground"});
  SceneObject* arrow = MakeObject({.name = "Arrow", .parent = hint, .position = {-0.75f, -0.2f, 0},
                                   .sprite = "Levels/Level51/up_arrow", .sortingLayer = "Foreground"});
  engine::Tween::Scale(finger, 0.9f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutQuad);
  engine::Tween::LocalMoveY(arrow, 0.25f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutQuad);
  c->HoldHint = hint;
}

}  // namespace

void RegisterLevel51(engine::Engine& engine) {
  engine.RegisterTemplate(kLevel51BlockTemplate, [] { return BuildBlock(); });
  engine.RegisterTemplate(kLevel51ObstacleTemplate, [] { return BuildObstacle(); });
  engine.RegisterTemplate(kLevel51StarTemplate, [] { return BuildStar(); });
  engine.RegisterScene("Level51", [] { BuildScene(); });
}

}  // namespace game
