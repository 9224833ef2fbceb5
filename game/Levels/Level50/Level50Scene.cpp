// The scene of "Destroy the ennemies": the sky strip of the jet levels scrolling under the
// cat's jet near the left edge, the UFOs' stopping line inside the right edge, and limits
// beyond the other edges where spent fish and poisons fade out.
#include "game/Levels/Level50/Level50Scene.h"

#include <string>

#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level49/JetScenePieces.h"
#include "game/Levels/Level49/SkyStrip.h"
#include "game/Levels/Level50/Fish50Controller.h"
#include "game/Levels/Level50/Level50Controller.h"
#include "game/Levels/Level50/Player50Controller.h"
#include "game/Levels/Level50/Poison50Controller.h"
#include "game/Levels/Level50/Ufo50Controller.h"

namespace game {
namespace {

using engine::SceneObject;

constexpr float kJetClimb = 4.5f;
constexpr float kJetHalfHeight = 0.8f;
constexpr float kUfoSpeed = 1.2f;  // flies in at four times this, moves up and down at it
constexpr float kFishSpeed = 8;
constexpr float kPoisonSpeed = 3.5f;
constexpr int kJetOrder = 50;

SceneObject* BuildUfo() {
  SceneObject* ufo = MakeObject({.name = "Ufo", .sprite = "Levels/Level50/ufo", .order = 40, .layer = "Bad",
                                 .collider = Fit::Box, .trigger = true, .colliderSize = {1.5f, 0.8f},
                                 .body = Body::Kinematic});
  auto* c = ufo->AddComponent<Ufo50Controller>();
  c->moveSpeed = kUfoSpeed;
  c->PoisonTemplate = kLevel50PoisonTemplate;
  c->ShootPosition = MakeObject({.name = "ShootPosition", .parent = ufo, .position = {-0.9f, -0.1f, 0}});
  return ufo;
}

SceneObject* BuildFish() {
  SceneObject* fish = MakeObject({.name = "Fish", .sprite = "Levels/Level50/fish", .order = kJetOrder + 1,
                                  .layer = "Goal", .collider = Fit::Box, .trigger = true,
                                  .colliderSize = {0.8f, 0.4f}, .body = Body::Kinematic});
  fish->AddComponent<Fish50Controller>()->moveSpeed = kFishSpeed;
  return fish;
}

SceneObject* BuildPoison() {
  SceneObject* poison = MakeObject({.name = "Poison", .sprite = "Objects/poison", .order = 45, .layer = "Object",
                                    .collider = Fit::Circle, .trigger = true, .colliderSize = {0.7f, 0.7f},
                                    .body = Body::Kinematic});
  poison->AddComponent<Poison50Controller>()->moveSpeed = kPoisonSpeed;
  return poison;
}

SceneObject* Line(const char* name, engine::Vec2 size) {
  return MakeObject({.name = name, .layer = "Limitation", .collider = Fit::Box, .trigger = true, .colliderSize = size});
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level50Controller>({.background = engine::Color::Hex(0x8FD3F4)});
  Level50Controller* c = scene.controller;
  c->UfoTemplate = kLevel50UfoTemplate;

  c->Tiles = MakeSkyStrip();
  c->CurrentBackground = c->Tiles.back();

  // The hit boxes are a little smaller than the drawings: a poison that grazes the jet's
  // outline is not taken for a hit.
  SceneObject* jet = MakeObject({.name = "player", .layer = "Player", .collider = Fit::Box,
                                 .colliderSize = {1.7f, 0.5f}, .colliderOffset = {0.1f, -0.05f},
                                 .body = Body::Kinematic});
  MakeObject({.name = "Flame", .parent = jet, .position = {-1.35f, -0.05f, 0}, .sprite = "Levels/Level49/flame",
              .order = kJetOrder - 1});
  SceneObject* body = MakeObject({.name = "Body", .parent = jet, .sprite = "Levels/Level49/jet", .order = kJetOrder});
  auto* player = jet->AddComponent<Player50Controller>();
  player->HeightSpeed = kJetClimb;
  player->BottomClearance = kJetHalfHeight;
  player->moveSpeed = 0;  // the world comes to the jet: the strip scrolls left
  player->FishTemplate = kLevel50FishTemplate;
  player->Body = body;
  player->ShootPosition = MakeObject({.name = "ShootPosition", .parent = jet, .position = {1.5f, -0.05f, 0}});
  c->Player = player;

  c->StopLine = Line("StopLine", {0.3f, 40});
  c->LeftLimit = Line("LeftLimit", {0.5f, 40});
  c->TopLimit = Line("TopLimit", {60, 0.5f});
  c->BottomLimit = Line("BottomLimit", {60, 0.5f});
  c->BackgroundBorder = MakeBackgroundBorder();

  c->HoldHint = MakeHoldHint();
}

}  // namespace

void RegisterLevel50(engine::Engine& engine) {
  engine.RegisterTemplate(kLevel50UfoTemplate, [] { return BuildUfo(); });
  engine.RegisterTemplate(kLevel50FishTemplate, [] { return BuildFish(); });
  engine.RegisterTemplate(kLevel50PoisonTemplate, [] { return BuildPoison(); });
  engine.RegisterScene("Level50", [] { BuildScene(); });
}

}  // namespace game
