// The scene of "Hold the screen to rise up": an endless strip of sky over green hills, the
// cat's jet near the left edge, the hold hint, and beyond the left edge the line where missed
// stars end and the tile that has flown past is moved ahead.
#include "game/Levels/Level49/Level49Scene.h"

#include <string>

#include "engine/tween/tween.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level49/Goal49Controller.h"
#include "game/Levels/Level49/Level49Controller.h"
#include "game/Levels/Level49/Player49Controller.h"
#include "game/Levels/Level49/JetScenePieces.h"
#include "game/Levels/Level49/SkyStrip.h"

namespace game {
namespace {

using engine::SceneObject;

constexpr float kStarSpeed = 5;
constexpr float kJetClimb = 4;
constexpr float kJetHalfHeight = 0.8f;
constexpr int kJetOrder = 50;

SceneObject* BuildStar() {
  SceneObject* star = MakeObject({.name = "Star", .sprite = "Objects/goal", .order = 40, .tag = "goal", .layer = "Goal",
                                  .collider = Fit::Circle, .trigger = true, .body = Body::Kinematic});
  star->AddComponent<Goal49Controller>()->moveSpeed = kStarSpeed;
  // A slow twinkle, so the star reads as something to catch.
  engine::Tween::Scale(star, 1.12f, 0.45f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutQuad);
  return star;
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level49Controller>({.background = engine::Color::Hex(0x8FD3F4)});
  Level49Controller* c = scene.controller;
  c->StarTemplate = kLevel49StarTemplate;

  c->Tiles = MakeSkyStrip();
  c->CurrentBackground = c->Tiles.back();

  SceneObject* jet = MakeObject({.name = "player", .layer = "Player", .collider = Fit::Box,
                                 .colliderSize = {2.0f, 0.75f}, .colliderOffset = {0.1f, -0.05f},
                                 .body = Body::Kinematic});
  MakeObject({.name = "Flame", .parent = jet, .position = {-1.35f, -0.05f, 0}, .sprite = "Levels/Level49/flame",
              .order = kJetOrder - 1});
  SceneObject* body = MakeObject({.name = "Body", .parent = jet, .sprite = "Levels/Level49/jet", .order = kJetOrder});
  auto* player = jet->AddComponent<Player49Controller>();
  player->HeightSpeed = kJetClimb;
  player->BottomClearance = kJetHalfHeight;  // the jet skims the hills, never sinks into the edge
  player->moveSpeed = 0;  // the world comes to the jet: the stars and the strip move left
  player->Body = body;
  player->Flame = jet->transform().Find("Flame") ? &jet->transform().Find("Flame")->sceneObject() : nullptr;
  c->Player = player;

  c->LeftLimit = MakeObject({.name = "Limitation", .position = {-10.4f, 0, 0}, .layer = "Limitation",
                             .collider = Fit::Box, .colliderSize = {0.5f, 40}});
  c->BackgroundBorder = MakeBackgroundBorder();

  c->HoldHint = MakeHoldHint();
}

}  // namespace

void RegisterLevel49(engine::Engine& engine) {
  engine.RegisterTemplate(kLevel49StarTemplate, [] { return BuildStar(); });
  engine.RegisterScene("Level49", [] { BuildScene(); });
}

}  // namespace game
